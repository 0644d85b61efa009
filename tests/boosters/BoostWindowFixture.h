#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "boosters/BoosterController.h"
#include "buildings/BuildBoosts.h"
#include "core/ColorsKit.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "shell/ComplexAnimationFunc.h"
#include "shell/SecondaryWindows.h"
#include "shop/DonateManager.h"
#include "tests/board/BoardFixture.h"
#include "track/GoldBoostSpawn.h"

namespace boosttest {

inline constexpr engine::Color AdColor = engine::Color::FromHex(0x3E9BFF);
inline constexpr engine::Color PremiumColor = engine::Color::FromHex(0xB45CFF);
inline constexpr engine::Color DisabledColor = engine::Color::FromHex(0xC3C8D2);
inline constexpr const char* IdleState = "Idle";
inline constexpr const char* FlyState = "Fly";
// The test flyer's flight is short, so it is back at rest long before the next one.
inline constexpr float FlightSeconds = 1;
inline constexpr engine::Vec2 FlyerStart{-100, 1190};

// The board with what the boost windows talk to: the boosts, premium, colours, the adverts on a
// desktop service whose rewarded video loads at once, the window switcher with a transition whose
// middle the test calls, the boost building and the golden bonus flyer.
class BoostWindowFixture : public boardtest::BoardFixture {
protected:
    static constexpr int SlotCount = 5;
    static constexpr double AdvertSeconds = 30;

    void BuildMore(engine::Scene& s) override {
        auto* colors = s.CreateObject("ColorsKit")->AddComponent<game::ColorsKit>();
        colors->adButtonColor = AdColor;
        colors->premiumButtonColor = PremiumColor;
        colors->disabledButtonColor = DisabledColor;
        s.CreateObject("DonateManager")->AddComponent<game::DonateManager>();
        s.CreateObject("BoosterController")->AddComponent<game::BoosterController>();
        s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>()->adUnitIdRewarded = "video";
        s.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
        s.CreateObject("BuildBoosts")->AddComponent<game::BuildBoosts>();
        BuildShell(s);
        BuildFlyer(s);
        BuildWindow(s);
    }
    // The window under test, hidden, with its two buttons; the fixture puts it in the switcher.
    virtual void BuildWindow(engine::Scene&) {}

    void OpenWithAdvert(bool advertLoads) {
        // The showing lasts until the test plays it to its end or leaves it.
        Adverts().settings = engine::DesktopAdverts::Scripted(advertLoads, AdvertSeconds);
        Open(SlotCount);
        Step(2);
    }
    engine::DesktopAdverts& Adverts() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    // Plays the running video to its end; the reward arrives in the next frame.
    void WatchToTheEnd() {
        Adverts().FinishShowing();
        Step();
    }
    game::BoosterController& Boosts() { return *game::BoosterController::Instance(); }
    game::DonateManager& Donate() { return *game::DonateManager::Instance(); }
    game::SecondaryWindows& Shell() { return *game::SecondaryWindows::Instance(); }
    void SetPremium(int amount) { Donate().premium = amount; }
    // The transition's middle, where the switcher swaps what is shown.
    void ReachTransitionMiddle() { transitionEvents->MiddleOfAnimation(); }

    static engine::Button* MakeButton(engine::GameObject* parent, const char* name) {
        engine::GameObject* o = parent->CreateChild(name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }
    static engine::Color ColorOf(engine::Button* button) {
        return button->GetComponent<engine::Image>()->color;
    }
    // Whether the button can be pressed and shows that in its colour.
    static void ExpectUsable(engine::Button* button, bool usable, engine::Color usableColor,
                             const char* what) {
        EXPECT_EQ(button->IsInteractable(), usable) << what;
        EXPECT_EQ(ColorOf(button), usable ? usableColor : DisabledColor) << what;
    }

    game::ComplexAnimationFunc* transitionEvents = nullptr;
    game::SecondaryWindows* shell = nullptr;
    engine::Animator* flyer = nullptr;

private:
    void BuildShell(engine::Scene& s) {
        engine::GameObject* overlay = s.CreateObject("Transition");
        transitionEvents = overlay->AddComponent<game::ComplexAnimationFunc>();
        shell = s.CreateObject("SecondaryWindows")->AddComponent<game::SecondaryWindows>();
        shell->transitionAnimation = overlay->AddComponent<engine::Animator>();
        shell->mainScreen = s.CreateObject("MainScreen");
    }
    void BuildFlyer(engine::Scene& s) {
        engine::GameObject* o = s.CreateObject("GoldBonus");
        o->AddComponent<engine::RectTransform>()->anchoredPosition = FlyerStart;
        flyer = o->AddComponent<engine::Animator>();
        flyer->unscaledTime = true;
        auto fly = std::make_shared<engine::AnimationClip>("fly");
        fly->AnchoredPosition("", {{0, FlyerStart}, {FlightSeconds, {1200, 1190}}});
        flyer->AddState(IdleState, std::make_shared<engine::AnimationClip>("idle"))
            .AddState(FlyState, fly)
            .AddTransition("", game::GoldBoostSpawn::MoveTrigger, FlyState)
            .AddTransition("", game::GoldBoostSpawn::ResetTrigger, IdleState)
            .AddTransition(FlyState, "", IdleState);
        auto* spawn = s.CreateObject("GoldBoostSpawn")->AddComponent<game::GoldBoostSpawn>();
        spawn->flyerAnimation = flyer;
        spawn->flyerStartPosition = FlyerStart;
    }
};

}  // namespace boosttest
