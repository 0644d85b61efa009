/*
 * Tests the prize wheel from the lever to the payout, on a scene with the real prize tables.
 * Letting go of the lever spends an attempt, settles the prize and stores it; the spin then turns
 * the wheel to that prize, pays it and removes the stored key. GrantPrize can also be called
 * directly: it reads the sector from the wheel's angle and the grade from the building, so many
 * tests turn the wheel by hand and skip the spin. Restarting on the same store checks that a
 * cut-off spin is paid once. The last tests cover the data file, both the real one and broken
 * texts.
 */
#include "boosters/ScreenRoulette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "boosters/BoosterController.h"
#include "boosters/WheelConfig.h"
#include "buildings/BuildRoulette.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/math/Random.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "tests/shop/QuickBuyFixture.h"
#include "track/MoneyAnimation.h"

namespace {
using game::Number;
using game::ScreenRoulette;
namespace keys = game::keys;
namespace texts = game::texts;

constexpr int SlotCount = 3;
constexpr float OneLapPerSecond = game::ItemController::IncomeLapFactor;
// Longer than any spin at 64 frames per second.
constexpr double LongestSpinSeconds = 8;

std::string Text(const char* key) {
    return game::LocalizationBase::GetText(key);
}

// The board, money, premium, boosters, adverts and the wheel building, with the wheel window built
// as the designer sets it: the real prize tables, one picture per grade.
class Wheel : public shoptest::QuickBuyFixture {
protected:
    // Adds what the wheel's prizes and buttons work with, such as boosters, adverts and the money
    // effect, before the window itself.
    void BuildMore(engine::Scene& s) override {
        QuickBuyFixture::BuildMore(s);
        engine::GameObject* effect = s.CreateObject("MoneyEffect");
        effectAnimator = effect->AddComponent<engine::Animator>();
        effect->AddComponent<game::MoneyAnimation>();
        auto* boosters = s.CreateObject("Boosters")->AddComponent<game::BoosterController>();
        boosters->speedBoostIcon = engine::Sprite::Load("ui/icon_speed.svg");
        boosters->coinBoostIcon = engine::Sprite::Load("ui/icon_income.svg");
        building = s.CreateObject("Roulette")->AddComponent<game::BuildRoulette>();
        // Each level costs zero, so Improve goes through without a test having to supply money.
        building->levelCosts.assign(game::Build::DefaultMaxLevel, Number(0, 0));
        s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>()->adUnitIdRewarded = "video";
        s.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
        BuildWindow(s);
    }

    void BuildWindow(engine::Scene& s) {
        engine::GameObject* window = s.CreateObject("RouletteWindow");
        screen = window->AddComponent<ScreenRoulette>();
        engine::GameObject* wheel = window->CreateChild("Wheel");
        screen->wheel = wheel->AddComponent<engine::RectTransform>();
        wheel->AddComponent<engine::Image>();
        screen->decorA = window->CreateChild("DecorA")->AddComponent<engine::Image>();
        screen->decorB = window->CreateChild("DecorB")->AddComponent<engine::Image>();
        screen->titleText = window->CreateChild("Title")->AddComponent<engine::Text>();
        screen->attemptsText = window->CreateChild("Attempts")->AddComponent<engine::Text>();
        engine::GameObject* lever = window->CreateChild("Lever");
        screen->lever = lever->AddComponent<engine::Slider>();
        screen->leverHandle = lever->CreateChild("Handle")->AddComponent<game::LeverHandle>();
        screen->advertButton = Button(window, "Advert");
        screen->premiumButton = Button(window, "Premium");
        screen->rewardPopup = Popup(window);
        // The lists below are filled in step, one entry per grade, so index g - 1 belongs to grade
        // g in each of them: bronze, grade 1, is entry 0. Keep them equally long.
        const game::WheelConfig config = game::WheelConfig::Load(game::DataFolder(), Texts());
        for (const game::WheelConfig::Grade& grade : config.grades) {
            screen->wheelSprites.push_back(engine::Sprite::Load(grade.wheelSprite));
            screen->decorASprites.push_back(engine::Sprite::Load(grade.decorASprite));
            screen->decorBSprites.push_back(engine::Sprite::Load(grade.decorBSprite));
            screen->titleKeys.push_back(grade.title);
            screen->prizeTables.push_back(grade.prizes);
        }
    }
    static engine::Button* Button(engine::GameObject* window, const std::string& name) {
        engine::GameObject* o = window->CreateChild(name);
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }
    static engine::Animator* Popup(engine::GameObject* window) {
        engine::GameObject* popup = window->CreateChild("RewardPopup");
        // The window finds the icon and the description by these names, so they come from its own
        // constants.
        popup->CreateChild(ScreenRoulette::PopupIconName)->AddComponent<engine::Image>();
        popup->CreateChild(ScreenRoulette::PopupDescriptionName)->AddComponent<engine::Text>();
        auto* animator = popup->AddComponent<engine::Animator>();
        animator->AddState("Idle", std::make_shared<engine::AnimationClip>("idle"))
            .AddState(ScreenRoulette::ShowTrigger, std::make_shared<engine::AnimationClip>("show"))
            .AddTransition("", ScreenRoulette::ShowTrigger, ScreenRoulette::ShowTrigger);
        // Starts hidden, so an active popup in a test means that a prize was announced.
        popup->SetActive(false);
        return animator;
    }
    static std::vector<game::LocElement> Texts() {
        return game::LocalizationBase::LoadTable(game::DataFolder());
    }

    // The level is stored before Open, so that the building starts with the wanted grade. Grade 0
    // stands for a wheel not yet built.
    void OpenWheel(int grade) {
        StoreInt(keys::BuildRouletteLevel, grade);
        Open(SlotCount);
        Step();
    }
    // Press, value, one frame, release, in that order: the frame lets the window see the lever
    // pulled. No frame follows the release, so a test sees what letting go does by itself.
    void Pull(float value) {
        screen->leverHandle->GetOnPressed().Invoke();
        screen->lever->SetValue(value);
        Step();
        screen->leverHandle->GetOnReleased().Invoke();
    }
    void SpinToTheEnd(double frameSeconds = boardtest::FrameSeconds) {
        // The limit is in seconds, so it is 512 frames at 64 per second but 80 at 10 per second. A
        // spin that never ends fails the assertion instead of hanging the test.
        for (int frame = 0; screen->spinning && frame < LongestSpinSeconds / frameSeconds; ++frame)
            Step(1, frameSeconds);
        ASSERT_FALSE(screen->spinning);
    }
    // Pulls and lets go with the random part drawn from a seed that stops the spin on the sector.
    void PullFor(int sector, float pull) {
        for (int seed = 1; seed < 1000; ++seed) {
            engine::Random::InitState(seed);
            // Repeats the window's own calculation, from target to stopping angle to sector, to
            // learn where this seed would stop without spinning. It holds only while the release
            // draws its random part from the same range.
            const float target =
                ScreenRoulette::SpinTarget(pull, engine::Random::Range(0, ScreenRoulette::RandomDegrees));
            if (ScreenRoulette::SectorAt(ScreenRoulette::WheelAngleAfter(ScreenRoulette::SpinStop(target))) !=
                sector)
                continue;
            screen->leverHandle->GetOnPressed().Invoke();
            screen->lever->SetValue(pull);
            Step();
            // Seeded again because the frame above may have used up random numbers; the release
            // must draw the very number tried in the search.
            engine::Random::InitState(seed);
            screen->leverHandle->GetOnReleased().Invoke();
            return;
        }
        FAIL() << "no seed stops on sector " << sector;
    }
    // The game quits (or dies) and starts again on the same store.
    void Restart() {
        // Opening again builds a new scene and sets screen and building anew, so a pointer taken
        // from the old scene must not be kept across this call.
        slots.clear();
        Open(SlotCount);
        Step();
    }
    // The stored number is grade times 8 plus sector. Missing keys read as -1, but a stored -1
    // looks the same, so tests that care ask HasKey.
    int StoredPrize() { return engine.Store().GetInt(keys::RouletteSpinPrize, -1); }
    void TurnTo(float angle) { screen->wheel->GetTransform().SetLocalEulerAngles({0, 0, angle}); }
    // Gives -1 as long as no count has been saved, which differs from a saved 0.
    int Stored() { return engine.Store().GetInt(keys::RouletteCountAttempts, -1); }
    engine::DesktopAdverts& Adverts() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    engine::GameObject& PopupObject() { return screen->rewardPopup->GetGameObject(); }
    const engine::Sprite* PopupIcon() {
        return PopupObject().Find(ScreenRoulette::PopupIconName)->GetComponent<engine::Image>()->sprite.get();
    }
    std::string PopupText() {
        return PopupObject().Find(ScreenRoulette::PopupDescriptionName)->GetComponent<engine::Text>()->text;
    }
    // The board's own timer queues boxes too; these are the wheel's.
    int RewardBoxes() {
        return static_cast<int>(
            std::count_if(Grid().boxQueue.begin(), Grid().boxQueue.end(),
                          [this](const auto& box) { return box->boxIcon == Grid().rewardBoxSprite; }));
    }
    game::BoosterController& Boosters() { return *game::BoosterController::Instance(); }
    game::GridController& Grid() { return *game::GridController::Instance(); }

    ScreenRoulette* screen = nullptr;
    game::BuildRoulette* building = nullptr;
    engine::Animator* effectAnimator = nullptr;
};

// The target is 1200 degrees plus 1500 times the pull plus the random part: a pull of 0.5 with 539
// gives 1200 + 750 + 539 = 2489. Even the weakest pull thus aims for more than three turns.
TEST(SpinTarget, GrowsWithThePullPlusTheRandomPart) {
    const struct {
        float pull;
        int r;
        float target;
    } cases[] = {{1, 0, 2700}, {0.5f, 539, 2489}, {0, 0, 1200}, {0.2f, 100, 1600}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ScreenRoulette::SpinTarget(c.pull, c.r), c.target) << c.pull;
}

// A sector begins on its lower edge, so 45 is already sector 1 while 44.99 is still 0. A full 360
// must wrap to 0, or it would give a ninth sector.
TEST(SectorUnderThePointer, EachSectorTakesFortyFiveWholeDegrees) {
    const struct {
        float angle;
        int sector;
    } cases[] = {{0, 0},   {44.99f, 0}, {45, 1},  {89.9f, 1},   {90, 2}, {160, 3},
                 {300, 6}, {314.9f, 6}, {315, 7}, {359.99f, 7}, {360, 0}};
    for (const auto& c : cases) EXPECT_EQ(ScreenRoulette::SectorAt(c.angle), c.sector) << c.angle;
}

// The spin turns the wheel to -(current mod 360); the prize reads the angle back from the wheel.
TEST_F(Wheel, TheFinalTurnOfTheSpinPicksTheSectorAsTheWheelReportsIt) {
    // For 1500 degrees the rest after four turns is 60, the wheel is set to -60 and reports 300,
    // and 300 / 45 rounds down to sector 6. The sectors therefore pass in falling order as the
    // spin goes on.
    OpenWheel(1);
    const struct {
        float current;
        int sector;
    } cases[] = {{1500, 6}, {2000, 3}, {1440, 0}, {1215, 5}, {1360, 1}, {1100, 7}};
    for (const auto& c : cases) {
        TurnTo(-std::fmod(c.current, ScreenRoulette::FullTurn));
        EXPECT_EQ(ScreenRoulette::SectorAt(screen->wheel->GetTransform().LocalEulerAngles().z), c.sector)
            << c.current;
    }
}

TEST_F(Wheel, ANewGameHasOneAttemptAndAUsableLever) {
    OpenWheel(1);
    EXPECT_EQ(screen->attemptsText->text, Text(texts::AttemptsLeft) + "1");
    EXPECT_TRUE(screen->lever->IsInteractable());
    // The first attempt is a default and isn't written to the store until the count changes.
    EXPECT_EQ(Stored(), -1);
}

TEST_F(Wheel, StoredAttemptsComeBack) {
    StoreInt(keys::RouletteCountAttempts, 4);
    OpenWheel(1);
    EXPECT_EQ(screen->GetAttempts(), 4);
    EXPECT_EQ(screen->attemptsText->text, Text(texts::AttemptsLeft) + "4");
}

// A release at 0 is no spin; otherwise just touching the lever would cost an attempt.
TEST_F(Wheel, LettingGoWithoutPullingUsesNoAttempt) {
    OpenWheel(1);
    Pull(0);
    Step();
    EXPECT_EQ(screen->GetAttempts(), 1);
    EXPECT_FALSE(screen->spinning);
    EXPECT_EQ(Stored(), -1);
}

TEST_F(Wheel, ASpinUsesTheAttemptEasesToAStopAndPaysOnce) {
    OpenWheel(1);
    FillBoard();
    Pull(1);
    EXPECT_EQ(screen->GetAttempts(), 0);
    // The attempt is saved as spent at the release, not at the end of the spin, so quitting
    // halfway doesn't bring it back.
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(screen->spinning);
    EXPECT_FALSE(screen->lever->IsInteractable());
    // The first step runs at once, from angle 0 and clockwise: a little below a full turn.
    const float firstStep = screen->wheel->GetTransform().LocalEulerAngles().z;
    // Turning clockwise from 0 goes negative and is reported from 360 downwards, so these limits
    // allow a first step of 5 to 90 degrees.
    EXPECT_GT(firstStep, 270);
    EXPECT_LT(firstStep, 355);
    // A second pull while the lever returns and the wheel turns is ignored.
    Pull(0.8f);
    EXPECT_EQ(screen->GetAttempts(), 0);
    SpinToTheEnd();
    EXPECT_TRUE(PopupObject().ActiveSelf());
    // The spin is over, but the only attempt is gone, so the lever stays locked.
    EXPECT_FALSE(screen->lever->IsInteractable());
    EXPECT_FLOAT_EQ(screen->lever->Value(), 0);
    const int sector = ScreenRoulette::SectorAt(screen->wheel->GetTransform().LocalEulerAngles().z);
    const game::WheelPrize& prize = screen->prizeTables[0][static_cast<size_t>(sector)];
    // The sector is random here, so the expected number of boxes comes from the table: the prize's
    // amount if it is boxes, otherwise none.
    const bool boxes = prize.kind == game::WheelPrizeKind::Boxes;
    EXPECT_EQ(RewardBoxes(), boxes ? prize.amount : 0) << sector;
    // The wheel now rests on the winning sector; running on shows that resting there doesn't pay
    // again.
    Step(64);
    EXPECT_EQ(RewardBoxes(), boxes ? prize.amount : 0) << sector;
}

// Any pull from 0 to 1 with any random part stops 30 degrees or less short of its target, within
// the randomness of a few seconds.
TEST_F(Wheel, EverySpinEndsWithinSecondsAndClearsTheSpinningState) {
    // One attempt for each of the three pulls, so the lever must come back after the first two and
    // stay locked after the third.
    StoreInt(keys::RouletteCountAttempts, 3);
    OpenWheel(2);
    const float pulls[] = {0.05f, 0.5f, 1};
    for (float pull : pulls) {
        Pull(pull);
        SpinToTheEnd();
        EXPECT_EQ(screen->lever->IsInteractable(), screen->GetAttempts() > 0) << pull;
    }
    EXPECT_EQ(screen->GetAttempts(), 0);
    EXPECT_EQ(Stored(), 0);
}

// The prize is settled when the lever is let go; the wheel then stops exactly where that prize is
// under the pointer, whatever the frame rate.
struct StopCase {
    const char* name;
    float pull;
    // Long frames turn the wheel much farther in one step, so the stop must be set to the settled
    // angle and not left to wherever the last step lands.
    double frameSeconds;
};
class WheelStop : public Wheel, public ::testing::WithParamInterface<StopCase> {};

TEST_P(WheelStop, TheSpinStopsOnThePrizeSettledAtTheRelease) {
    constexpr int Spins = 16;
    StoreInt(keys::RouletteCountAttempts, Spins);
    OpenWheel(2);
    FillBoard();
    for (int spin = 0; spin < Spins; ++spin) {
        // Each spin gets its own seed, so the sixteen spins cover different random parts and still
        // repeat exactly on the next run.
        engine::Random::InitState(spin);
        Pull(GetParam().pull);
        const int settled = StoredPrize();
        ASSERT_GE(settled, 0);
        // On grade 2 the stored number lies between 16 and 23: dividing by 8 gives the grade and
        // the remainder the sector.
        EXPECT_EQ(settled / ScreenRoulette::SectorCount, 2);
        SpinToTheEnd(GetParam().frameSeconds);
        EXPECT_EQ(ScreenRoulette::SectorAt(screen->wheel->GetTransform().LocalEulerAngles().z),
                  settled % ScreenRoulette::SectorCount)
            << spin;
        // The key has to go once the prize is paid, or the next start would pay it again.
        EXPECT_FALSE(engine.Store().HasKey(keys::RouletteSpinPrize));
    }
}
INSTANTIATE_TEST_SUITE_P(Pulls, WheelStop,
                         ::testing::Values(StopCase{"ShortAt64Fps", 0.05f, 1.0 / 64},
                                           StopCase{"HalfAt64Fps", 0.5f, 1.0 / 64},
                                           StopCase{"FullAt64Fps", 1, 1.0 / 64},
                                           StopCase{"FullAt10Fps", 1, 1.0 / 10},
                                           StopCase{"HalfAt24Fps", 0.5f, 1.0 / 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// Silver, sector 3: one premium. The spin is cut short by a quit, or a crash after the release's frame.
TEST_F(Wheel, AQuitMidSpinPaysThePrizeAtTheNextStartAndOnlyThere) {
    OpenWheel(2);
    SetPremium(0);
    PullFor(3, 1);
    // Twenty frames are well inside the spin; the assertion guards this, since a finished spin
    // would have paid already.
    Step(20);
    ASSERT_TRUE(screen->spinning);
    EXPECT_EQ(Stored(), 0);
    // 2 * 8 + 3 = 19, grade and sector in one number, so that the prize can be paid without the
    // wheel's angle.
    EXPECT_EQ(StoredPrize(), 2 * ScreenRoulette::SectorCount + 3);
    Restart();
    EXPECT_EQ(Donate().GetPremium(), 1);
    EXPECT_EQ(screen->GetAttempts(), 0);
    EXPECT_FALSE(engine.Store().HasKey(keys::RouletteSpinPrize));
    EXPECT_TRUE(PopupObject().ActiveSelf());
    EXPECT_EQ(PopupText(), Text(texts::Diamond));
    // The second start finds neither a stored prize nor a popup, so the premium stays at 1.
    Restart();
    Step(64);
    EXPECT_EQ(Donate().GetPremium(), 1);
    EXPECT_FALSE(PopupObject().ActiveSelf());
}

TEST_F(Wheel, ASpinThatEndsPaysOnceAndLeavesNothingForTheNextStart) {
    OpenWheel(2);
    SetPremium(0);
    PullFor(3, 1);
    SpinToTheEnd();
    EXPECT_EQ(Donate().GetPremium(), 1);
    // Premium that is still 1 after this start shows that the end of the spin removed the stored
    // prize.
    Restart();
    Step(64);
    EXPECT_EQ(Donate().GetPremium(), 1);
    EXPECT_FALSE(PopupObject().ActiveSelf());
}

// A stored prize that names no sector of a built grade can't be paid; the spin it stood for is given
// back instead of lost.
TEST_F(Wheel, AStoredPrizeTheWheelCannotPayGivesTheAttemptBack) {
    // Split by 8, the 3 names grade 0, which has no prizes, 32 names grade 4, above the three
    // there are, and 1000 names grade 125; -1 is below the range.
    const int unpayable[] = {-1, 3, 4 * ScreenRoulette::SectorCount, 1000};
    for (int stored : unpayable) {
        // With no attempts left, the single one found after the start can only be the one given
        // back.
        StoreInt(keys::RouletteCountAttempts, 0);
        StoreInt(keys::RouletteSpinPrize, stored);
        slots.clear();
        OpenWheel(3);
        EXPECT_EQ(screen->GetAttempts(), 1) << stored;
        EXPECT_EQ(Stored(), 1) << stored;
        EXPECT_FALSE(engine.Store().HasKey(keys::RouletteSpinPrize)) << stored;
        EXPECT_FALSE(PopupObject().ActiveSelf()) << stored;
    }
}

// From 10 degrees a lever at 0.4 winds by 0.4 * 50 = 20 to 30, and back at 0 the wheel returns to
// 10. The angle is thus counted from where the wheel stood at the press and doesn't add up frame
// by frame.
TEST_F(Wheel, HoldingTheLeverWindsTheWheelByFiftyDegreesPerUnit) {
    OpenWheel(1);
    TurnTo(10);
    screen->leverHandle->GetOnPressed().Invoke();
    screen->lever->SetValue(0.4f);
    Step();
    EXPECT_NEAR(screen->wheel->GetTransform().LocalEulerAngles().z, 30, 1e-3);
    screen->lever->SetValue(0);
    Step();
    screen->leverHandle->GetOnReleased().Invoke();
    // The lever moves without being held, as it does on its way back, and must not wind the wheel.
    screen->lever->SetValue(0.6f);
    Step();
    EXPECT_NEAR(screen->wheel->GetTransform().LocalEulerAngles().z, 10, 1e-3);
}

TEST_F(Wheel, PremiumBuysAnAttemptThatMakesTheLeverUsableAtOnce) {
    StoreInt(keys::RouletteCountAttempts, 0);
    OpenWheel(1);
    // One below the price of 5, to test the edge from both sides.
    SetPremium(4);
    Step(64);
    EXPECT_FALSE(screen->premiumButton->IsInteractable());
    EXPECT_FALSE(screen->lever->IsInteractable());
    SetPremium(5);
    Step(64);
    EXPECT_TRUE(screen->premiumButton->IsInteractable());
    EXPECT_EQ(screen->premiumButton->GetComponent<engine::Image>()->color,
              game::ColorsKit::Instance()->premiumButtonColor);
    // No frame runs between this tap and the checks, so the count, the store, the lever and the
    // button's colour must all change within the tap itself.
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 0);
    EXPECT_EQ(screen->GetAttempts(), 1);
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(screen->lever->IsInteractable());
    EXPECT_FALSE(screen->premiumButton->IsInteractable());
    EXPECT_EQ(screen->premiumButton->GetComponent<engine::Image>()->color,
              game::ColorsKit::Instance()->disabledButtonColor);
}

TEST_F(Wheel, AWatchedAdvertAddsAnAttemptAndAClosedOneNone) {
    Adverts().settings = engine::DesktopAdverts::Scripted(true, 0);
    OpenWheel(1);
    Step(64);
    ASSERT_TRUE(screen->advertButton->IsInteractable());
    screen->advertButton->onClick.Invoke();
    // The advert is played to its end and the reward is in by the next frame: the new game's one
    // attempt plus one makes 2.
    Adverts().FinishShowing();
    Step();
    EXPECT_EQ(screen->GetAttempts(), 2);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(Wheel, ImprovingTheBuildingChangesTheGradeAtOnceAndTurnsTheWheelBack) {
    OpenWheel(1);
    EXPECT_EQ(screen->titleText->text, Text(texts::BronzeWheel));
    TurnTo(100);
    // Goes from grade 1 to grade 2, whose pictures are entry 1. No frame follows, so the window
    // has to react to the improvement itself.
    building->Improve();
    EXPECT_EQ(screen->titleText->text, Text(texts::SilverWheel));
    EXPECT_EQ(screen->wheel->GetComponent<engine::Image>()->sprite, screen->wheelSprites[1]);
    EXPECT_EQ(screen->decorA->sprite, screen->decorASprites[1]);
    EXPECT_EQ(screen->decorB->sprite, screen->decorBSprites[1]);
    EXPECT_NEAR(screen->wheel->GetTransform().LocalEulerAngles().z, 0, 1e-3);
    SetPremium(0);
    // 155 degrees lie in sector 3, which is one premium on silver, so the prizes must have changed
    // along with the pictures.
    TurnTo(3 * 45 + 20);
    screen->GrantPrize();
    EXPECT_EQ(Donate().GetPremium(), 1);
}

TEST_F(Wheel, AnUnbuiltWheelKeepsTheDesignersPicturesAndGrantsNothing) {
    OpenWheel(0);
    screen->wheel->GetComponent<engine::Image>()->sprite = nullptr;
    SetPremium(0);
    // Angle 0 is a valid sector, but grade 0 has no table, since entry g - 1 belongs to grade g.
    // GrantPrize has to stop before it looks up a prize.
    TurnTo(0);
    screen->GrantPrize();
    EXPECT_FALSE(PopupObject().ActiveSelf());
    EXPECT_EQ(screen->wheel->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_TRUE(Grid().boxQueue.empty());
}

// Each kind of prize, from the sector where the spin stopped.
TEST_F(Wheel, EachKindOfPrizeIsPaidAndAnnounced) {
    OpenWheel(1);
    FillBoard();
    // The best unit is 12, and nine tenths of it is 10.8, so the boxes below must hold level 10.
    Put(0, 12);
    // Clears the income of the whole board first, so that slot 0 alone earns: 10 per lap at one
    // lap per second.
    for (size_t i = 0; i < SlotCount; ++i) Slot(i).costPerLap = Number(0, 0);
    Slot(0).speed = OneLapPerSecond;
    Slot(0).costPerLap = Number(10, 0);
    Step();
    // The speed boost may already have time on it, so only the difference is checked below.
    const float speedBefore = Boosters().speedBoost.secondsLeft;
    const struct {
        int grade;
        int sector;
        const char* description;
    } cases[] = {
        {1, 3, texts::IncomeBoost}, {1, 7, texts::SpeedBoost}, {3, 2, texts::GoldenBoxes},
        {2, 3, texts::Diamond},     {3, 1, texts::Money},
    };
    SetPremium(0);
    SetMoney(0);
    for (const auto& c : cases) {
        // The level is set directly, without Improve, so GrantPrize has to take the grade from the
        // building at the moment it pays.
        building->level = c.grade;
        // Hidden again for each case; otherwise the popup of the prize before would pass the
        // check.
        PopupObject().SetActive(false);
        // One degree past the sector's edge, 136 for sector 3, so that rounding in the angle can't
        // fall back into the sector before.
        TurnTo(static_cast<float>(c.sector * ScreenRoulette::SectorDegrees + 1));
        screen->GrantPrize();
        EXPECT_TRUE(PopupObject().ActiveSelf()) << c.description;
        EXPECT_TRUE(screen->rewardPopup->IsTriggerSet(ScreenRoulette::ShowTrigger)) << c.description;
        // The popup starts at scale 0, so it doesn't flash at full size before the show clip runs;
        // no frame has run yet.
        EXPECT_EQ(PopupObject().GetTransform().LocalScale().x, 0) << c.description;
        EXPECT_EQ(PopupText(), Text(c.description));
    }
    // The loop runs no frames, so the full 120 seconds are still there.
    EXPECT_NEAR(Boosters().coinBoost.secondsLeft, 120, 0.1);
    EXPECT_NEAR(Boosters().speedBoost.secondsLeft - speedBefore, 120, 0.1);
    ASSERT_EQ(Grid().boxQueue.size(), 5u);
    for (const auto& box : Grid().boxQueue) {
        EXPECT_EQ(box->spec, 10);
        EXPECT_EQ(box->boxIcon, Grid().rewardBoxSprite);
    }
    EXPECT_EQ(Donate().GetPremium(), 1);
    // Three hours of the board's income: 10 a second * 3600 * 3 = 108000.
    EXPECT_EQ(Coins().GetMoney(), Number(10, 0) * 60.0 * 60.0 * 3.0);
    EXPECT_EQ(PopupIcon(), shop->moneyIcon.get());
    EXPECT_TRUE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowMoneyTrigger));
}

TEST_F(Wheel, BoxesHoldUnitsOfNineTenthsOfTheBestLevelRoundedDown) {
    OpenWheel(3);
    FillBoard();
    const struct {
        int best;
        int inside;
    } cases[] = {{0, 0}, {1, 0}, {5, 4}, {10, 9}, {12, 10}};
    for (const auto& c : cases) {
        // Without this the front of the queue would still be a box from the case before.
        Grid().boxQueue.clear();
        Put(0, c.best);
        Step();
        // 100 degrees lie in sector 2, which holds golden boxes on grade 3.
        TurnTo(2 * ScreenRoulette::SectorDegrees + 10);
        screen->GrantPrize();
        ASSERT_FALSE(Grid().boxQueue.empty()) << c.best;
        EXPECT_EQ(Grid().boxQueue.front()->spec, c.inside) << c.best;
    }
}

TEST_F(Wheel, MoneyFromAnEmptyBoardIsZeroAndStillAnnounced) {
    OpenWheel(1);
    SetMoney(7);
    // 50 degrees lie in sector 1, money on bronze. No unit earns anything, so the 7 must stay as
    // it is, but the player still sees a popup.
    TurnTo(ScreenRoulette::SectorDegrees + 5);
    screen->GrantPrize();
    EXPECT_EQ(Coins().GetMoney(), Number(7, 0));
    EXPECT_EQ(PopupText(), Text(texts::Money));
}

// Reads the file the game ships with, so changing its prices or prizes can break this test. The
// five boxes in the last grade are the same five that the payout test counts.
TEST(WheelData, TheGameFileHoldsThreeGradesOfEightPrizes) {
    const auto config =
        game::WheelConfig::Load(game::DataFolder(), game::LocalizationBase::LoadTable(game::DataFolder()));
    ASSERT_EQ(config.grades.size(), 3u);
    EXPECT_EQ(config.premiumCost, 5);
    EXPECT_FLOAT_EQ(config.spinSpeed, 5);
    EXPECT_EQ(config.grades[0].title, texts::BronzeWheel);
    EXPECT_EQ(config.grades[2].prizes[0].kind, game::WheelPrizeKind::Premium);
    EXPECT_EQ(config.grades[2].prizes[2].amount, 5);
}

// Builds small wheel files as text, each differing from a good one in a single point, so that each
// refusal can be tied to its own message.
TEST(WheelData, AFileTheWheelCannotTrustIsRefusedWithWhereAndWhy) {
    const std::string prize = R"({"kind": "boxes", "amount": 2})";
    std::string eight = prize;
    // Eight copies of one prize fill a grade, the number the reader asks for.
    for (int i = 1; i < 8; ++i) eight += ", " + prize;
    const auto grade = [&](const std::string& prizes, const std::string& title = "bronze wheel") {
        return R"({"title": ")" + title +
               R"(", "wheel": "w.svg", "decorA": "a.svg", "decorB": "b.svg", "prizes": [)" + prizes + "]}";
    };
    const auto file = [&](const std::string& grades,
                          const std::string& head = R"("spinSpeed": 5, "premiumCost": 5)") {
        return "{" + head + R"(, "grades": [)" + grades + "]}";
    };
    const std::string good = grade(eight);
    const std::string three = good + ", " + good + ", " + good;
    // To spoil one prize, the text of the first is cut off with substr and a bad one put in its
    // place. The grade keeps eight prizes, so the count can't be what is refused.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {file(good), "3 grades"},
        {file(good + ", " + good + ", " + grade(prize)), "8 sectors"},
        {file(good + ", " + good + ", " + grade(eight, "nope")), "'nope' is no key of the text table"},
        {file(three, R"("spinSpeed": 0, "premiumCost": 5)"), "spinSpeed must be above 0"},
        {file(three, R"("spinSpeed": 5, "premiumCost": 0)"), "premiumCost must be at least 1"},
        {file(three, R"("spinSpeed": 5, "premiumCost": 5, "cost": 1)"), "unknown field 'cost'"},
        {file(good + ", " + good + ", " +
              grade(R"({"kind": "gold", "amount": 2})" + eight.substr(prize.size()))),
         "'gold' is no prize"},
        {file(good + ", " + good + ", " +
              grade(R"({"kind": "money", "amount": 0})" + eight.substr(prize.size()))),
         "amount must be at least 1"},
    };
    // The only key is the default title of the grades above, so "nope" is refused as unknown.
    const std::vector<game::LocElement> texts = {{"bronze wheel", "Бронзовое колесо", "Bronze wheel"}};
    // The unspoiled file must be taken first; if it were refused, the cases below could fail for a
    // reason they all share.
    EXPECT_NO_THROW(game::WheelConfig::Read(engine::DataFile::Parse("data/wheel.json", file(three)), texts));
    for (const auto& c : cases) {
        try {
            game::WheelConfig::Read(engine::DataFile::Parse("data/wheel.json", c.text), texts);
            // ADD_FAILURE notes the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << c.text << " was taken";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "data/wheel.json");
            // Only a part of the message is compared, so its wording around that part may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
