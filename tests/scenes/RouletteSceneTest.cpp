/*
 * Plays the prize wheel in the real game scene: a pulled lever uses up an attempt, starts the spin
 * and ends in a popup with the prize. One test waits for the wheel to stop and compares the popup
 * with the sector it rests on. The other loads the game again mid-spin and compares the popup with
 * the prize already written to the store. Both turn a sector into a prize through the screen's own
 * tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/ScreenRoulette.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/TextKeys.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::ScreenRoulette;

// An upper limit for waiting, not the expected length: 8 seconds are 480 frames.
constexpr double LongestSpinSeconds = 8;
constexpr int DragSteps = 8;
// The popup grows from nothing; it takes taps once it has.
constexpr double PopupSeconds = 0.5;

// The game scene with a bronze wheel built, once its loading overlay has gone.
class RouletteInGame : public scenetest::GameFixture {
protected:
    void SetUp() override {
        Store().SetInt(std::string(game::StoreKeyPrefix) + game::keys::BuildRouletteLevel, 1);
        OpenGame();
        // The window's object exists even while the window is closed, so its component can be
        // fetched here.
        ASSERT_NE(Find("RouletteWindow"), nullptr);
        screen = Find("RouletteWindow")->GetComponent<ScreenRoulette>();
    }
    // Drags the lever's knob from where it rests down by the given share of the screen's height.
    void DragLever(float down) {
        engine::GameObject* knob = Find("RouletteWindow")->Find("Lever/Handle Slide Area/Handle");
        ASSERT_NE(knob, nullptr);
        // Read once, before the press; from then on the finger moves by its own steps, wherever
        // the knob goes.
        engine::Vec2 at = Centre(*knob);
        engine.GetInput().PointerDown(1, at);
        Step();
        for (int i = 0; i < DragSteps; ++i) {
            // Lower on the screen means a smaller y. A pull of 0.3 takes eight steps of 0.0375 of
            // the height.
            at.y -= down * engine::Screen::Height / DragSteps;
            engine.GetInput().PointerMove(1, at);
            Step();
        }
        engine.GetInput().PointerUp(1, at);
        Step();
    }
    // The popup's text for a prize, by its kind.
    static std::string Described(const game::WheelPrize& prize) {
        // Indexed by the number of the prize's kind, so the order here must match the order of the
        // kinds, starting at 0.
        const char* const descriptions[] = {game::texts::GoldenBoxes, game::texts::Money,
                                            game::texts::Diamond, game::texts::IncomeBoost,
                                            game::texts::SpeedBoost};
        return game::LocalizationBase::GetText(descriptions[static_cast<int>(prize.kind)]);
    }
    int Stored() {
        // The fallback of -1 tells a count that was never stored from a stored 0.
        return Store().GetInt(std::string(game::StoreKeyPrefix) + game::keys::RouletteCountAttempts, -1);
    }

    ScreenRoulette* screen = nullptr;
};

TEST_F(RouletteInGame, TheWheelTabOpensTheWindowAndAPulledLeverSpinsAndPays) {
    auto* canvas = screen->GetGameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A closed window is one whose canvas is disabled; the object itself stays in the scene.
    EXPECT_FALSE(canvas->IsEnabled());
    Tap("Tab0");
    ASSERT_TRUE(canvas->IsEnabled());
    EXPECT_EQ(screen->attemptsText->text, game::LocalizationBase::GetText(game::texts::AttemptsLeft) + "1");
    DragLever(0.3f);
    EXPECT_TRUE(screen->spinning);
    // The attempt is stored as spent while the wheel still turns, so leaving mid-spin does not
    // give it back.
    EXPECT_EQ(Stored(), 0);
    for (int frame = 0; screen->spinning && frame < LongestSpinSeconds / Frame; ++frame) Step();
    ASSERT_FALSE(screen->spinning);
    engine::GameObject* popup = Find("RewardPopup");
    ASSERT_NE(popup, nullptr);
    // The sector is worked out from the angle at which the wheel came to rest, so the popup is
    // checked against what the player sees.
    const int sector = ScreenRoulette::SectorAt(screen->wheel->GetTransform().LocalEulerAngles().z);
    // Table 0 belongs to the wheel at building level 1, which SetUp stored.
    const game::WheelPrize prize = screen->prizeTables[0][static_cast<size_t>(sector)];
    EXPECT_EQ(popup->Find(ScreenRoulette::PopupDescriptionName)->GetComponent<engine::Text>()->text,
              Described(prize));
    EXPECT_FALSE(screen->lever->IsInteractable());
    Step(static_cast<int>(PopupSeconds / Frame));
    // The prize's dim covers the window's close button too.
    TapObject(Find("RouletteWindow")->Find("Close"));
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_TRUE(popup->ActiveSelf());
    TapObject(popup->Find("Ok"));
    EXPECT_FALSE(popup->ActiveSelf());
}

// The game is left a moment after the lever is let go and started again.
TEST_F(RouletteInGame, APrizeLeftByAQuitMidSpinIsPaidWhenTheGameStartsAgain) {
    Tap("Tab0");
    DragLever(0.3f);
    // Ten frames are a sixth of a second, well before the spin ends.
    Step(10);
    ASSERT_TRUE(screen->spinning);
    const std::string key = std::string(game::StoreKeyPrefix) + game::keys::RouletteSpinPrize;
    const int settled = Store().GetInt(key, -1);
    // The stored number holds table and sector together, as (table + 1) * SectorCount + sector. It
    // is therefore never below SectorCount, and the fallback of -1 fails here. SectorCount + 2
    // would mean table 0, sector 2.
    ASSERT_GE(settled, ScreenRoulette::SectorCount);
    OpenGame();
    // The scene has been loaded anew, so the pointer from SetUp must be replaced before it is used
    // again.
    screen = Find("RouletteWindow")->GetComponent<ScreenRoulette>();
    // The key has to be gone once the prize is paid, or the next start would find it again.
    EXPECT_FALSE(Store().HasKey(key));
    EXPECT_EQ(Stored(), 0);
    const game::WheelPrize prize =
        screen->prizeTables[static_cast<size_t>(settled / ScreenRoulette::SectorCount - 1)]
                           [static_cast<size_t>(settled % ScreenRoulette::SectorCount)];
    engine::GameObject* popup = Find("RewardPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(popup->Find(ScreenRoulette::PopupDescriptionName)->GetComponent<engine::Text>()->text,
              Described(prize));
}

}  // namespace
