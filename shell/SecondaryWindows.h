#pragma once
#include <vector>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "shell/ComplexAnimationFunc.h"
#include "shell/WindowsWithComplexAnimation.h"

namespace game {

// Shows the main screen or one window over it, swapping them behind a full-screen transition. One
// window may wait while another is open; every fifth transition asks for an interstitial advert.
// A null window stands for the main screen.
class SecondaryWindows : public Singleton<SecondaryWindows> {
public:
    static inline const char* const StartTrigger = "start";
    static constexpr int TransitionsPerInterstitial = 5;

    engine::Ref<engine::Animator> transitionAnimation;
    engine::Ref<ComplexAnimationFunc> transitionEvents;
    std::vector<WindowsWithComplexAnimation> windows;
    std::vector<engine::Ref<engine::GameObject>> extraScreens;
    engine::Ref<engine::GameObject> mainScreen;
    bool windowOpen = false;
    engine::Ref<engine::GameObject> queuedWindow;
    int transitionsSinceAd = 0;

    void Start() override;

    void OpenWindow(engine::GameObject* window, bool queueIfBusy);
    void CloseWindow();
    void SwitchTo(engine::GameObject* window);

private:
    void FindTransitionEvents();
    void WireButtons(const WindowsWithComplexAnimation& entry);
    void CountTransition();
};

}  // namespace game
