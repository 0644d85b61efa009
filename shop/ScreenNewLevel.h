#pragma once
#include "core/Singleton.h"

namespace game {

// The window that celebrates a new player level. The window itself and its money rewards come with
// the shop; the reward box already goes to the board.
class ScreenNewLevel : public Singleton<ScreenNewLevel> {
public:
    void Show(int level);
};

}  // namespace game
