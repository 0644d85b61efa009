#pragma once
#include "core/Singleton.h"
#include "engine/Event.h"

namespace game {

// The window that presents a unit level reached for the first time. It already remembers which
// level it showed last; the window itself comes with the shop.
class ScreenNewUnit : public Singleton<ScreenNewUnit> {
public:
    engine::Event<> shown;

    void Show(int level);
};

}  // namespace game
