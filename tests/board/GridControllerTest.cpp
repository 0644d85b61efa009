/*
 * Drives a small board frame by frame and checks how GridController creates, queues and lands
 * boxes, marks merge targets and opens rows. Boxes go through one queue: EnqueueBoxes adds to it
 * and fills free slots at once, and what finds no room waits until PlaceQueuedBoxes finds a slot.
 * The queue and the slots are also stored, which the restart tests use by opening a second board
 * on the same store. Time matters in most cases, with 64 steps to a second.
 */
#include "board/GridController.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "tests/TestNames.h"
#include "tests/board/BoardFixture.h"

namespace {
using boardtest::BoardFixture;
using game::BoxQueueElement;
using game::GridController;
using game::ItemController;

class Board : public BoardFixture {
protected:
    // The spec given here becomes the slot's boxContentLevel once the box has landed.
    std::shared_ptr<const BoxQueueElement> Box(int spec) {
        return std::make_shared<BoxQueueElement>(spec, Grid().rewardBoxSprite);
    }
    int BoxesOnBoard() {
        int n = 0;
        for (ItemController* s : slots) n += s->isBox;
        return n;
    }
};

TEST_F(Board, NewGameDropsTheFirstBoxAfterOneSecondAndThenOneASecond) {
    Open(4);
    // One step short of a second: 63/64 s must drop nothing, and the 64th step brings the box.
    Step(63);
    EXPECT_EQ(BoxesOnBoard(), 0);
    Step();
    ASSERT_EQ(BoxesOnBoard(), 1);
    EXPECT_TRUE(Slot(0).isBox);
    EXPECT_EQ(Slot(0).boxContentLevel, 0);
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, Grid().freeBoxSprite);
    Step(64);
    EXPECT_EQ(BoxesOnBoard(), 2);
    EXPECT_TRUE(Slot(1).isBox);
}

TEST_F(Board, FreeBoxHoldsHalfTheHighestLevel) {
    Open(3);
    Put(0, 5);
    Put(1, 2);
    Step(64);
    ASSERT_TRUE(Slot(2).isBox);
    // Half of 5 is rounded down to 2. The box is in slot 2 because units hold slots 0 and 1.
    EXPECT_EQ(Slot(2).boxContentLevel, 2);
}

TEST_F(Board, FullBoardKeepsExactlyOneBoxWaiting) {
    Open(2);
    // Level 0 is a unit like any other; an empty slot has level NoUnit, which is -1.
    Put(0, 0);
    Put(1, 1);
    StepSeconds(5);
    // Five seconds are enough for several free boxes, yet they must not pile up behind a full
    // board.
    EXPECT_EQ(Grid().boxQueue.size(), 1u);
}

// The count asked for, then the boxes expected on a board of three free slots and those left in
// the queue.
struct EnqueueCase {
    int count;
    int landed;
    size_t waiting;
};
class Enqueue : public Board, public ::testing::WithParamInterface<EnqueueCase> {};

TEST_P(Enqueue, CountsBelowTwoQueueOneAndTheRestWaitForRoom) {
    Open(3);
    Grid().EnqueueBoxes(Box(4), GetParam().count);
    // No step comes between, so the boxes have to land inside EnqueueBoxes itself.
    EXPECT_EQ(BoxesOnBoard(), GetParam().landed);
    EXPECT_EQ(Grid().boxQueue.size(), GetParam().waiting);
}
// Counts 0 and -3 both act as 1. Five boxes on three slots leave 5 - 3 = 2 waiting.
INSTANTIATE_TEST_SUITE_P(Counts, Enqueue,
                         ::testing::Values(EnqueueCase{0, 1, 0}, EnqueueCase{-3, 1, 0}, EnqueueCase{5, 3, 2}),
                         [](const auto& info) { return "Count_" + testnames::Number(info.param.count); });

TEST_F(Board, WaitingBoxesLandOldestFirstWhenASlotFrees) {
    Open(2);
    Put(0, 0);
    Put(1, 0);
    // The board is full, so the queue becomes 3, 3, 7.
    Grid().EnqueueBoxes(Box(3), 2);
    Grid().EnqueueBoxes(Box(7), 1);
    Slot(1).ClearUnit();
    Slot(1).SaveSlot();
    // One slot is free, so only the oldest box leaves the queue, and 3, 7 remain in that order.
    Grid().PlaceQueuedBoxes();
    EXPECT_EQ(Slot(1).boxContentLevel, 3);
    ASSERT_EQ(Grid().boxQueue.size(), 2u);
    EXPECT_EQ(Grid().boxQueue[0]->spec, 3);
    EXPECT_EQ(Grid().boxQueue[1]->spec, 7);
}

TEST_F(Board, QueuedBoxesComeBackOldestFirstAfterARestart) {
    Open(2);
    Put(0, 0);
    Put(1, 0);
    Grid().EnqueueBoxes(Box(5), 5);
    Grid().EnqueueBoxes(std::make_shared<BoxQueueElement>(2, Grid().shopBoxSprite), 1);
    // The list holds plain pointers to the first board's slots; it is emptied so that none of them
    // is left when the second board opens.
    slots.clear();
    Open(2);
    // Five reward boxes and one shop box make six, so index 5 is the shop box. Each must come back
    // with its own icon.
    ASSERT_EQ(Grid().boxQueue.size(), 6u);
    EXPECT_EQ(Grid().boxQueue[0]->spec, 5);
    EXPECT_EQ(Grid().boxQueue[0]->boxIcon, Grid().rewardBoxSprite);
    EXPECT_EQ(Grid().boxQueue[5]->spec, 2);
    EXPECT_EQ(Grid().boxQueue[5]->boxIcon, Grid().shopBoxSprite);
    // The restored units stay; no box was put over them.
    EXPECT_EQ(Slot(0).level, 0);
    EXPECT_FALSE(Slot(0).isBox);
}

TEST_F(Board, StoredQueueWithBadEntriesKeepsTheGoodOnes) {
    // A stored unit fills the only slot, so no restored box can land and the whole queue stays
    // visible.
    StoreInt(game::keys::ItemControllerNumSpec + std::string("0"), 0);
    // The entry without numbers is dropped, while the one with spec 99 is kept with spec 0. Each
    // of the two leaves a log line, and the first entry comes back as it was stored.
    engine.Store().SetString(game::keys::BoxQueue, "3:2;junk;99:1;");
    engine::LogCapture log;
    Open(1);
    ASSERT_EQ(Grid().boxQueue.size(), 2u);
    EXPECT_EQ(Grid().boxQueue[0]->spec, 3);
    EXPECT_EQ(Grid().boxQueue[1]->spec, 0);
    EXPECT_EQ(log.Count("Stored"), 2u);
}

TEST_F(Board, BoxOpensTenRealSecondsAfterLandingAlsoAtTimeScaleZero) {
    Open(1);
    // With scaled time stopped, only a countdown in real time can reach ten seconds: 9.9 s is too
    // early, 9.9 + 0.2 = 10.1 s is past it.
    engine.SetTimeScale(0);
    Grid().EnqueueBoxes(Box(2), 1);
    StepSeconds(9.9);
    EXPECT_FALSE(Slot(0).opening);
    StepSeconds(0.2);
    EXPECT_TRUE(Slot(0).opening);
    engine.SetTimeScale(1);
    StepSeconds(1);
    EXPECT_FALSE(Slot(0).isBox);
    EXPECT_EQ(Slot(0).level, 2);
    // The default of -1 differs from the expected 0, so a key that was not written fails here.
    EXPECT_EQ(StoredInt("ItemControllerIsLoot0", -1), 0);
}

TEST_F(Board, LandingBoxFallsEightUnitsBouncesAndRests) {
    Open(1);
    Step();
    const engine::Vec3 rest = Slot(0).GetTransform().LocalPosition();
    Grid().EnqueueBoxes(Box(0), 1);
    EXPECT_EQ(Slot(0).spriteRenderer->sortingOrder, GridController::LandingOrder);
    // 8 - 35/64 is about 7.45, so the box has already fallen by one step when EnqueueBoxes
    // returns.
    EXPECT_FLOAT_EQ(Slot(0).GetTransform().LocalPosition().y, rest.y + 8 - 35.0f / 64);
    float bounceTop = rest.y;
    bool landed = false;
    for (int f = 0; f < 60; ++f) {
        Step();
        const float y = Slot(0).GetTransform().LocalPosition().y;
        // Exact equality is meant: the fall has to end on the resting height itself, not pass
        // below it. Heights count towards the bounce only after that, or the fall would win.
        landed = landed || y == rest.y;
        if (landed) bounceTop = std::max(bounceTop, y);
    }
    EXPECT_FLOAT_EQ(bounceTop, rest.y + 1);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), rest);
    EXPECT_EQ(Slot(0).spriteRenderer->sortingOrder, GridController::RestingOrder);
}

TEST_F(Board, HighestLevelIgnoresBoxesAndCountsUnitsOnTheTrack) {
    Open(3);
    EXPECT_EQ(Grid().GetMaxUnitLevel(), 0);
    // Slot 0 now holds a box with level 9, which must not count until it is a unit.
    Grid().EnqueueBoxes(Box(9), 1);
    EXPECT_EQ(Grid().GetMaxUnitLevel(), 0);
    Put(1, 4);
    Slot(1).onTrack = true;
    EXPECT_EQ(Grid().GetMaxUnitLevel(), 4);
}

TEST_F(Board, MergeTargetsAreOtherSlotsOfTheLevelButNeverOfTheLastLevel) {
    Open(4);
    Put(0, 3);
    Put(1, 3);
    Put(2, 3);
    Put(3, 2);
    Slot(2).onTrack = true;
    // Slots 0 and 1 differ only in this collider. ShowMergeTargets gets a level and no slot, and a
    // unit being dragged has its collider off, which keeps it from being marked as its own target.
    Slot(0).SetColliderEnabled(false);
    Grid().ShowMergeTargets(3);
    EXPECT_FALSE(Slot(0).GetSelectedMarker()->ActiveSelf());
    EXPECT_TRUE(Slot(1).GetSelectedMarker()->ActiveSelf());
    EXPECT_FALSE(Slot(2).GetSelectedMarker()->ActiveSelf());
    EXPECT_FALSE(Slot(3).GetSelectedMarker()->ActiveSelf());
    // Clears the marker on slot 1, so that finding it off at the end says something about the last
    // level.
    Grid().HideMergeTargets();
    // Levels count from 0, so the highest is one below the count.
    const int last = game::PanzerSkins::Instance()->LevelCount() - 1;
    Put(0, last);
    Put(1, last);
    Slot(0).SetColliderEnabled(true);
    Grid().ShowMergeTargets(last);
    EXPECT_FALSE(Slot(1).GetSelectedMarker()->ActiveSelf());
}

struct OpeningCase {
    int level;
    int maxUnit;
    size_t due;
};
class Openings : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(Openings, RowsOpenedFollowLevelAndHalfTheHighestUnit) {
    // The cases fit level - 1 + maxUnit / 2 with whole division, capped at the six openings passed
    // in. Level 3 with unit 5 gives 2 + 2 = 4; level 9 with unit 29 gives 8 + 14 = 22, cut to 6.
    EXPECT_EQ(GridController::OpeningsDue(GetParam().level, GetParam().maxUnit, 6), GetParam().due);
}
INSTANTIATE_TEST_SUITE_P(Examples, Openings,
                         ::testing::Values(OpeningCase{1, 0, 0}, OpeningCase{1, 1, 0}, OpeningCase{1, 2, 1},
                                           OpeningCase{3, 5, 4}, OpeningCase{9, 29, 6}),
                         [](const auto& info) {
                             return "Level_" + testnames::Number(info.param.level) + "_Unit_" +
                                    testnames::Number(info.param.maxUnit);
                         });

TEST_F(Board, PutUnitInFreeSlotRaisesUnitAppearedBeforeTheUnitIsSet) {
    Open(2);
    Put(0, 1);
    // -2 is neither a level nor NoUnit, so a listener that is not called cannot pass by chance.
    int seenLevel = -2;
    int slotLevelThen = -2;
    Grid().GetUnitAppearedEvent().AddListener([&](int level) {
        seenLevel = level;
        // Reads the slot while the event is being raised, which is what shows that the level is
        // set afterwards.
        slotLevelThen = Slot(1).level;
    });
    Grid().PutUnitInFreeSlot(6);
    EXPECT_EQ(seenLevel, 6);
    EXPECT_EQ(slotLevelThen, ItemController::NoUnit);
    EXPECT_EQ(Slot(1).level, 6);
}

}  // namespace
