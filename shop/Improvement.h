#pragma once
#include "core/Number.h"

namespace game {

// One step of an upgrade ladder: the upgrade's total percentage once bought, and its money price.
struct Improvement {
    int value = 0;
    Number price;
};

}  // namespace game
