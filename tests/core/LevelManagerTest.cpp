/*
 * Tests the player's level: how many points a level needs, what AddPoints does to the level, the
 * points and the store, and what a level-up sets off on the board. The rule is checked on its own
 * through a static function; the other tests open a board from BoardFixture. Stored values must be
 * in place before Open, which reads them.
 */
#include "core/LevelManager.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "tests/TestNames.h"
#include "tests/board/BoardFixture.h"

namespace {
using boardtest::BoardFixture;
using game::LevelManager;

TEST(PointsPerLevel, FollowsTheSumOfSquaresRule) {
    // Level k adds k*k - k + 5 to the total before it: level 2 adds 7 to 5 and gives 12, level 3
    // adds 11 and gives 23.
    const int expected[] = {5, 12, 23, 40, 65, 100, 147, 208, 285, 380};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(LevelManager::ComputePointsPerLevel(level), expected[level - 1]) << level;
    // Below level 1 there is nothing to add up, so the need is 0 and not a negative number.
    EXPECT_EQ(LevelManager::ComputePointsPerLevel(0), 0);
    EXPECT_EQ(LevelManager::ComputePointsPerLevel(-3), 0);
}

// One row: the stored start, the level passed to AddPoints, and the result. The gain is one more
// than mergedInto, so 10 points and a merge into 5 make 16.
struct PointsCase {
    int level;
    int points;
    int mergedInto;
    int levelAfter;
    int pointsAfter;
};
class Points : public BoardFixture, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(Points, MergeAddsLevelPlusOneAndLevelsUpAtMostOnceDroppingTheRest) {
    StoreInt(game::keys::CurrentLevel, GetParam().level);
    StoreInt(game::keys::CurrentPointPerLevel, GetParam().points);
    Open(1);
    LevelManager::Instance()->AddPoints(GetParam().mergedInto);
    EXPECT_EQ(LevelManager::Instance()->level, GetParam().levelAfter);
    EXPECT_EQ(LevelManager::Instance()->points, GetParam().pointsAfter);
    EXPECT_EQ(StoredInt(game::keys::CurrentLevel, 1), GetParam().levelAfter);
    // The fallback of -1 is no expected value, so points that were never stored fail the check.
    EXPECT_EQ(StoredInt(game::keys::CurrentPointPerLevel, -1), GetParam().pointsAfter);
}
INSTANTIATE_TEST_SUITE_P(Table, Points,
                         ::testing::Values(PointsCase{1, 0, 1, 1, 2},    // two level-0 units merged
                                           PointsCase{1, 0, 4, 2, 0},    // 5 of 5 at once
                                           PointsCase{2, 10, 5, 3, 0},   // 16 of 12: the 4 over are dropped
                                           PointsCase{1, 4, 29, 2, 0}),  // one step, however many points
                         [](const auto& info) {
                             // GoogleTest needs a different name for each row, so a new row must
                             // differ in one of these three numbers.
                             return "Level_" + testnames::Number(info.param.level) + "_Points_" +
                                    testnames::Number(info.param.points) + "_Merged_" +
                                    testnames::Number(info.param.mergedInto);
                         });

TEST_F(BoardFixture, FirstLevelUpSetsTheBoxIntervalAndLaterOnesLeaveIt) {
    Open(1);
    Step();
    EXPECT_EQ(Grid().boxSpawnInterval, game::GridController::FirstLevelInterval);
    // 4 + 1 points fill the 5 that level 1 needs.
    LevelManager::Instance()->AddPoints(4);
    EXPECT_EQ(Grid().boxSpawnInterval, game::GridController::LaterInterval);
    // Set by hand, so a second write at the next level-up would show.
    Grid().boxSpawnInterval = 7;
    // 11 + 1 points are exactly the 12 of level 2.
    LevelManager::Instance()->AddPoints(11);
    EXPECT_EQ(LevelManager::Instance()->level, 3);
    EXPECT_EQ(Grid().boxSpawnInterval, 7);
}

TEST_F(BoardFixture, LevelUpRaisesItsEventAfterStoringAndQueuesTheRewardBox) {
    Open(2);
    // Both places are taken, so the reward box cannot land and stays in the queue where the test
    // can see it.
    Put(0, 3);
    Put(1, 3);
    int storedWhenRaised = 0;
    // Reads the store at the moment of the event; a level stored only afterwards would not give 2
    // here.
    LevelManager::Instance()->GetLevelUpEvent().AddListener(
        [&] { storedWhenRaised = StoredInt(game::keys::CurrentLevel, 0); });
    LevelManager::Instance()->AddPoints(4);
    EXPECT_EQ(storedWhenRaised, 2);
    // The reward box waits for room: one level below the highest unit.
    ASSERT_EQ(Grid().boxQueue.size(), 1u);
    // The highest unit is 3, so the box holds 2.
    EXPECT_EQ(Grid().boxQueue[0]->spec, 2);
    EXPECT_EQ(Grid().boxQueue[0]->boxIcon, Grid().rewardBoxSprite);
}

TEST_F(BoardFixture, LevelAndPointsComeBackWithTheBar) {
    StoreInt(game::keys::CurrentLevel, 3);
    StoreInt(game::keys::CurrentPointPerLevel, 6);
    Open(1);
    EXPECT_EQ(LevelManager::Instance()->level, 3);
    EXPECT_EQ(LevelManager::Instance()->points, 6);
    // The need is not stored by the test; it follows from level 3.
    EXPECT_EQ(LevelManager::Instance()->pointsPerLevel, 23);
}

}  // namespace
