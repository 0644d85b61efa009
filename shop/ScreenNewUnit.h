#pragma once
#include <string>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The window that presents a unit level reached for the first time, between the unit before it and
// the one after. "MaxSpec" remembers the last level shown so that no level is presented twice.
class ScreenNewUnit : public Singleton<ScreenNewUnit> {
public:
    static inline const char* const MoveTrigger = "move";
    // The designer's spelling of the badge under each unit.
    static inline const char* const BadgeChildName = "BackgeoundSpec";
    static inline const char* const TextChildName = "Text";
    static constexpr engine::Vec2 PreviousStart{0, 80};
    static constexpr engine::Vec2 OthersStart{355, 463};
    static constexpr float OthersStartScale = 0.5f;
    // Real seconds until the window, revealed by the transition, starts its own animation.
    static constexpr float AnimationDelay = 0.5f;
    // Fill units per second of game time.
    static constexpr float BarFillRate = 1;

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> previousUnit;
    engine::Ref<engine::Image> newUnit;
    engine::Ref<engine::Image> nextUnit;
    engine::Ref<engine::Image> speedBar;
    engine::Ref<engine::Image> profitBar;
    engine::Event<> shown;

    void Start() override;

    // level is the new unit's, counted from 0 and at least 1.
    void Show(int level);
    engine::Routine FillBars(float speedTarget, float profitTarget);

private:
    void PlaceAtStart();
    void StartBarsLater(int level);
    void ShowUnits(int level);
};

}  // namespace game
