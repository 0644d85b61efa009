#pragma once
#include "engine/core/Component.h"

namespace game {

// Marks the scene's tutorial objects; it has no behaviour of its own.
class Tutorial : public engine::Component {};

}  // namespace game
