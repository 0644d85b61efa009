/*
 * Plays the two boost windows in the real game scene, from the tap that opens them to the premium
 * purchase. Each test sets the premium balance directly, taps objects by name or by path within a
 * window, and reads the result from the game's single instances. Window changes are animated, so a
 * tap that opens or closes a window is followed by enough frames for the switch. The last test
 * compares sprites and taps nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/BoosterController.h"
#include "boosters/ScreenGoldBoost.h"
#include "boosters/ScreenSpeedBoost.h"
#include "core/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "scenes/GameData.h"
#include "shop/DonateManager.h"
#include "tests/scenes/GameFixture.h"
#include "track/GoldBoostSpawn.h"

namespace {

// The game scene with the boost building built, once its loading overlay has gone.
class BoostWindowsInGame : public scenetest::GameFixture {
protected:
    // Long enough for the window switcher's transition to pass its middle.
    static constexpr int TransitionFrames = 40;

    void SetUp() override {
        // Must come before OpenGame, so that the scene loads with the building already at level 1.
        Store().SetInt(std::string(game::StoreKeyPrefix) + game::keys::BuildBoostsLevel, 1);
        OpenGame();
    }
    void TapThroughTransition(const std::string& name) {
        Tap(name);
        Step(TransitionFrames);
    }
    // A part of a shown window, by its path from the window.
    engine::GameObject* Part(const std::string& window, const std::string& path) {
        // The path is looked up from the window because different windows use the same part names,
        // such as Content/Premium. A window that is not found gives null, as a missing part does.
        engine::GameObject* shown = Find(window);
        return shown ? shown->Find(path) : nullptr;
    }
    void TapPart(const std::string& window, const std::string& path, int frames = 1) {
        engine::GameObject* o = Part(window, path);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(o, nullptr) << path;
        TapObject(o, frames);
    }
    bool Shown(const std::string& window, const std::string& path) {
        // A part that is missing and a part that is switched off both count as not shown.
        engine::GameObject* o = Part(window, path);
        return o && o->ActiveInHierarchy();
    }
    engine::RectTransform& Flyer() { return *Find("GoldBonus")->GetComponent<engine::RectTransform>(); }
};

TEST_F(BoostWindowsInGame, TheStripsBoostButtonOpensTheSpeedWindowWhichSellsForPremium) {
    // The purchase below takes 5, so 7 leaves 2 and shows that the price is subtracted rather than
    // the balance cleared.
    game::DonateManager::Instance()->premium = 7;
    TapThroughTransition("Boosts");
    ASSERT_NE(Find("SpeedBoostWindow"), nullptr);
    EXPECT_EQ(Part("SpeedBoostWindow", "Content/Timer")->GetComponent<engine::Text>()->text, "00:00");
    TapPart("SpeedBoostWindow", "Content/Premium");
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), 2);
    // The tolerance is needed because the boost may already run during the frame stepped after the
    // tap, about 0.017 seconds.
    EXPECT_NEAR(game::BoosterController::Instance()->speedBoost.secondsLeft, 150, 0.1f);
    TapPart("SpeedBoostWindow", "Content/Close", TransitionFrames);
    EXPECT_EQ(Find("SpeedBoostWindow"), nullptr);
}

TEST_F(BoostWindowsInGame, CatchingTheFlyingBonusOpensTheGoldenWindowAndItsGrantClosesIt) {
    // Read from the spawner, since the flyer itself has already left this position by the time the
    // test runs.
    const float start = game::GoldBoostSpawn::Instance()->flyerStartPosition.x;
    // It set off when the scene started; wait until it is well on screen.
    for (int frame = 0; frame < 600 && Flyer().anchoredPosition.x < 300; ++frame) Step();
    ASSERT_GE(Flyer().anchoredPosition.x, 300) << "the bonus never flew";
    game::DonateManager::Instance()->premium = 5;
    TapThroughTransition("GoldBonus");
    ASSERT_NE(Find("GoldBonusWindow"), nullptr);
    EXPECT_EQ(Flyer().anchoredPosition.x, start) << "the flyer was not put back";
    // Either offer may come up, so the test notes which one shows and expects the matching grant
    // below.
    const bool boxes = Shown("GoldBonusWindow", "Content/BoxOffer");
    EXPECT_NE(boxes, Shown("GoldBonusWindow", "Content/IncomeOffer")) << "exactly one offer shows";
    TapPart("GoldBonusWindow", "Content/Premium", TransitionFrames);
    EXPECT_EQ(Find("GoldBonusWindow"), nullptr);
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), 0);
    // The income offer must start the coin boost, and the box offer must leave it off.
    EXPECT_EQ(game::BoosterController::Instance()->coinBoost.isActive, !boxes);
}

// Speed and income each have one symbol: on the strip's button, the track's indicators, the windows
// and the wheel's prize popup alike, and never each other's.
TEST_F(BoostWindowsInGame, SpeedAndIncomeEachShowOneSymbolEverywhere) {
    // Gives text instead of null when an object, its image or its sprite is absent, so a failed
    // comparison prints for example "missing Content/Icon" and the test goes on to the other
    // places.
    auto icon = [](const engine::GameObject* o, const std::string& path) -> std::string {
        const engine::GameObject* part = o ? o->Find(path) : nullptr;
        const engine::Image* image = part ? part->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->Path() : "missing " + path;
    };
    const auto* boosters = game::BoosterController::Instance();
    // Neither window has been opened in this test, so they are looked up by component type instead
    // of by name.
    const auto* speedWindow = engine.FindObjectOfType<game::ScreenSpeedBoost>(true);
    const auto* goldWindow = engine.FindObjectOfType<game::ScreenGoldBoost>(true);
    ASSERT_NE(speedWindow, nullptr);
    ASSERT_NE(goldWindow, nullptr);
    ASSERT_NE(boosters->speedBoostIcon, nullptr);
    ASSERT_NE(boosters->coinBoostIcon, nullptr);
    const std::string speed = boosters->speedBoostIcon->Path(), income = boosters->coinBoostIcon->Path();
    // If both symbols were the same, the comparisons below could not notice a swapped one.
    EXPECT_NE(speed, income);
    EXPECT_EQ(icon(Find("Boosts"), "Icon"), speed);
    EXPECT_EQ(icon(boosters->speedBoostIndicator.Get(), "Icon"), speed);
    EXPECT_EQ(icon(&speedWindow->GetGameObject(), "Content/Icon"), speed);
    EXPECT_EQ(icon(boosters->coinBoostIndicator.Get(), "Icon"), income);
    // The endless boost has no symbol of its own: it shares the one for income.
    EXPECT_EQ(icon(boosters->endlessBoostIndicator.Get(), "Icon"), income);
    EXPECT_EQ(icon(goldWindow->incomeOfferPanel.Get(), "Coin"), income);
}

}  // namespace
