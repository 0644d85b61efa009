/*
 * Runs one achievement row in a headless scene and checks how unit appearances turn into progress,
 * claims and stored values. Appear raises the board's event, the row counts matching levels and
 * redraws itself, and Claim pays premium and moves to the next tier. The running total is not
 * reduced by a claim; the progress shown is that total less the targets of the tiers already
 * claimed. A second call to Start reloads the scene while the engine and its store live on, which
 * is how a restart is played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridController.h"
#include "buildings/AchievementsMission.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "shop/DonateManager.h"
#include "tests/TestNames.h"

namespace {
using game::AchievementsMission;

constexpr double FrameSeconds = 1.0 / 64;
constexpr int Id = 4;
constexpr int CountedLevel = 2;
constexpr const char* Template = "Get targetCount lvl tanks";

// One achievement row with tiers of 10 and 20 units, the texts it looks up and the board whose
// unit-appeared event it counts; restarts reload the scene over the same store.
class AchievementScene : public ::testing::Test {
protected:
    // Build copies these into the row, so a test that wants other tiers has to change them before
    // Start.
    std::vector<game::AchievementsReward> tiers{{10, 5}, {20, 12}};

    AchievementScene() : engine(engine::MakeHeadlessPlatform()) {
        engine.RegisterScene("achievements", [this](engine::Scene& s) { Build(s); });
    }
    void Start() {
        // Loading runs Build, which replaces row; pointers taken from the earlier scene must not
        // be used afterwards.
        engine.LoadSceneNow("achievements");
        engine.Frame(FrameSeconds);
    }
    void Appear(int level, int times = 1) {
        for (int i = 0; i < times; ++i)
            game::GridController::Instance()->GetUnitAppearedEvent().Invoke(level);
    }
    // The key is the achievement prefix, the id and the suffix. A result of -1 means the value was
    // never written, which tells it apart from a stored 0.
    int Stored(const char* suffix) {
        return engine.Store().GetInt(game::keys::Achievement + std::to_string(Id) + suffix, -1);
    }
    int Premium() { return game::DonateManager::Instance()->GetPremium(); }
    // The row holds the fill image, but it is the fill's parent that is shown and hidden.
    bool ProgressShown() { return row->progressFill->GetGameObject().Parent()->ActiveSelf(); }
    bool CompleteShown() {
        return row->GetGameObject().Find(AchievementsMission::CompleteName)->ActiveSelf();
    }
    bool ClaimShown() { return row->claimButton->GetGameObject().ActiveSelf(); }
    // Raises the click event directly, so it reaches the row's handler whether or not the button
    // is visible.
    void Claim() { row->claimButton->onClick.Invoke(); }

    engine::Engine engine;
    AchievementsMission* row = nullptr;

private:
    void Build(engine::Scene& s) {
        s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        s.CreateObject("DonateManager")->AddComponent<game::DonateManager>();
        s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = {
            {AchievementsMission::DescriptionKey, Template, Template}};
        s.CreateObject("GridController")->AddComponent<game::GridController>();
        engine::GameObject* o = s.CreateObject("Achievement");
        row = o->AddComponent<AchievementsMission>();
        row->achievementId = Id;
        row->unitLevel = CountedLevel;
        row->rewards = tiers;
        row->descriptionText = o->CreateChild("Description")->AddComponent<engine::Text>();
        row->progressFill = o->CreateChild("Progress")->CreateChild("Fill")->AddComponent<engine::Image>();
        row->progressText = o->CreateChild("Count")->AddComponent<engine::Text>();
        o->CreateChild(AchievementsMission::CompleteName);
        row->claimButton = o->CreateChild("Claim")->AddComponent<engine::Button>();
        row->rewardGroup = o->CreateChild("Reward");
        row->rewardText = row->rewardGroup->CreateChild("Text")->AddComponent<engine::Text>();
    }
};

TEST_F(AchievementScene, CountsBeyondATierTargetCarryIntoTheNextTier) {
    Start();
    EXPECT_TRUE(ProgressShown());
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(CompleteShown());
    Appear(CountedLevel, 15);
    EXPECT_EQ(row->progressText->text, "(15/10)");
    // 15 of 10 would be 1.5, but the fill stops at 1 while the text keeps the real count.
    EXPECT_FLOAT_EQ(row->progressFill->FillAmount(), 1.0f);
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(CompleteShown());
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(row->rewardText->text, "5");
    Claim();
    EXPECT_EQ(Premium(), 5);
    // The 5 units beyond the first target carry over: 15 - 10 = 5, and 5 / 20 fills a quarter.
    EXPECT_EQ(row->progressText->text, "(5/20)");
    EXPECT_FLOAT_EQ(row->progressFill->FillAmount(), 0.25f);
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(CompleteShown());
    EXPECT_TRUE(ProgressShown());
    EXPECT_EQ(row->rewardText->text, "12");
    // Levels are counted from 0 but shown from 1, so level 2 reads Lv. 3.
    EXPECT_EQ(row->descriptionText->text, "Get 20 Lv. 3 tanks");
}

TEST_F(AchievementScene, ACountPastBothTargetsPaysTwiceThenShowsOnlyTheCompleteMark) {
    Start();
    // 31 covers both targets together (10 + 20) with one to spare. After the first claim 31 - 10 =
    // 21 is left, enough to claim the second tier at once.
    Appear(CountedLevel, 31);
    Claim();
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(row->progressText->text, "(21/20)");
    EXPECT_TRUE(row->rewardGroup->ActiveSelf());
    Claim();
    EXPECT_EQ(Premium(), 5 + 12);
    // An index equal to the number of tiers marks the row as finished. The description then keeps
    // the last tier's text.
    EXPECT_EQ(Stored(game::keys::AchievementCurrentRewardIndex), 2);
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(ProgressShown());
    EXPECT_TRUE(CompleteShown());
    EXPECT_FALSE(row->rewardGroup->ActiveSelf());
    EXPECT_EQ(row->descriptionText->text, "Get 20 Lv. 3 tanks");
    Appear(CountedLevel);
    // Counting and storing go on after the last tier: 31 + 1 = 32.
    EXPECT_EQ(Stored(game::keys::AchievementCurrentCount), 32);
    // Called directly because the button is hidden by now; a finished row must pay nothing.
    row->ClaimReward();
    EXPECT_EQ(Premium(), 5 + 12);
}

TEST_F(AchievementScene, OtherLevelsChangeNothing) {
    Start();
    for (int level : {0, CountedLevel - 1, CountedLevel + 1, 29}) Appear(level, 3);
    EXPECT_EQ(row->totalCount, 0);
    EXPECT_EQ(row->progressText->text, "(0/10)");
    // Still -1, so events for other levels don't even write a zero to the store.
    EXPECT_EQ(Stored(game::keys::AchievementCurrentCount), -1);
}

TEST_F(AchievementScene, ARestartRestoresTheTierAndTheCount) {
    Start();
    Appear(CountedLevel, 12);
    Claim();
    Start();
    EXPECT_EQ(row->rewardIndex, 1);
    EXPECT_EQ(row->totalCount, 12);
    // The total of 12 is restored unchanged, and the progress follows from it and the tier: 12 -
    // 10 = 2.
    EXPECT_EQ(row->GetTierProgress(), 2);
    EXPECT_EQ(row->progressText->text, "(2/20)");
    EXPECT_EQ(Premium(), 5);
}

// A template with the numbers put into it. level is the zero-based value, so 4 is expected as Lv.
// 5; a pattern without either word must come back unchanged.
struct Description {
    const char* name;
    const char* pattern;
    int target, level;
    const char* expected;
};
class AchievementDescriptions : public ::testing::TestWithParam<Description> {};

TEST_P(AchievementDescriptions, FillEveryTargetAndLevelWordWithTheShownNumbers) {
    const Description& d = GetParam();
    EXPECT_EQ(AchievementsMission::Describe(d.pattern, d.target, d.level), d.expected);
}

INSTANTIATE_TEST_SUITE_P(Templates, AchievementDescriptions,
                         ::testing::Values(Description{"English", "Get targetCount lvl tanks", 10, 4,
                                                       "Get 10 Lv. 5 tanks"},
                                           Description{"Russian", "Получи танки lvl: targetCount шт.", 25, 0,
                                                       "Получи танки Lv. 1: 25 шт."},
                                           Description{"EachWordTwice", "lvl targetCount, lvl targetCount", 3,
                                                       9, "Lv. 10 3, Lv. 10 3"},
                                           Description{"NoWords", "no words", 3, 9, "no words"}),
                         testnames::ByName{});

}  // namespace
