/*
 * Runs every change of screen through OpenWindow, which starts the transition and leaves the real
 * swap, SwitchTo, to the transition's middle event. Closing takes the same path: CloseWindow opens
 * the waiting window, or null for the main screen, so closings count towards the advert too. The
 * open buttons bypass the queue, while a caller that passes queueIfBusy waits in a single slot.
 */
#include "shell/SecondaryWindows.h"

#include "services/AdsManager.h"

namespace game {

void SecondaryWindows::Start() {
    FindTransitionEvents();
    for (const WindowsWithComplexAnimation& entry : windows) WireButtons(entry);
}

void SecondaryWindows::FindTransitionEvents() {
    if (transitionAnimation) transitionEvents = transitionAnimation->GetComponent<ComplexAnimationFunc>();
}

void SecondaryWindows::WireButtons(const WindowsWithComplexAnimation& entry) {
    // The listener keeps its own reference to the screen, so it does not depend on the entry
    // staying in place.
    engine::Ref<engine::GameObject> screen = entry.screen;
    if (entry.buttonOpen)
        entry.buttonOpen->onClick.AddListener(*this, [this, screen] { OpenWindow(screen.Get(), false); });
    if (entry.buttonBack) entry.buttonBack->onClick.AddListener(*this, [this] { CloseWindow(); });
}

void SecondaryWindows::OpenWindow(engine::GameObject* window, bool queueIfBusy) {
    if (queueIfBusy && windowOpen) {
        queuedWindow = window;
        return;
    }
    // A window opened by another component's Start may come before this one's.
    if (!transitionEvents) FindTransitionEvents();
    engine::Ref<engine::GameObject> target(window);
    if (transitionEvents)
        transitionEvents->GetOnMiddle().AddListener(*this, [this, target] { SwitchTo(target.Get()); });
    if (transitionAnimation) transitionAnimation->SetTrigger(StartTrigger);
    if (window) windowOpen = true;
    CountTransition();
}

void SecondaryWindows::CountTransition() {
    if (++transitionsSinceAd < TransitionsPerInterstitial) return;
    AdsManager::ShowInterstitial();
    transitionsSinceAd = 0;
}

void SecondaryWindows::CloseWindow() {
    windowOpen = false;
    // Cleared first, windowOpen becomes true again only if a window was waiting.
    engine::GameObject* next = queuedWindow.Get();
    OpenWindow(next, false);
    queuedWindow.Reset();
}

void SecondaryWindows::SwitchTo(engine::GameObject* window) {
    if (mainScreen) mainScreen->SetActive(window == nullptr);
    for (const WindowsWithComplexAnimation& entry : windows)
        if (entry.screen) entry.screen->SetActive(false);
    for (const engine::Ref<engine::GameObject>& screen : extraScreens)
        if (screen) screen->SetActive(false);
    // Comes last because the window may be in the lists that were just hidden.
    if (window) window->SetActive(true);
}

}  // namespace game
