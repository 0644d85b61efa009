#pragma once

namespace game {

// One step of the board's growth: the row (index into the board's rows) and the state it gets.
struct openPerLevel {
    int layer = 0;
    int state = 1;
};

}  // namespace game
