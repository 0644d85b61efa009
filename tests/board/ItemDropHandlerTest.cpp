/*
 * Plays drags through the pointer and checks what each release does: glide home, move, swap, merge
 * or bin. A release first decides the outcome and then leaves an animation running, so the tests
 * look twice, right after DragAndRelease and again once time has passed. While such an animation
 * runs, the dragged unit can be locked and its slot is not yet free, even if its level is already
 * gone. Slots, store, box queue and events all have to agree at the end, also when the player
 * touches the same slots meanwhile.
 */
#include "board/ItemDropHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "tests/TestNames.h"
#include "tests/board/BoardFixture.h"

namespace {
using boardtest::BoardFixture;
using game::ItemController;
using game::ItemDragHandler;

// Drags with the real pointer: press on a slot, move, release over another slot, the bin or nothing.
class Drops : public BoardFixture {
protected:
    // Opens a board on which no free box turns up during the test. The long interval counts only
    // from the next countdown, so the restart flag goes with it, and the last step lets the grid
    // take both up.
    void OpenQuiet(int slotCount) {
        Open(slotCount);
        Step();
        Grid().boxSpawnInterval = 1000;
        Grid().restartSpawnTimer = true;
        Step();
    }
    // A point 300 screen units from slot 0, where no slot and no bin takes the drop.
    engine::Vec2 Nowhere() { return ScreenOf(0) + engine::Vec2{0, 300}; }
    // One local position serves all slots, since each unit's place is measured from its own
    // parent.
    engine::Vec3 Home() { return ItemDragHandler::HomePosition; }
};

TEST_F(Drops, ReleasedOverNothingTheUnitGlidesHomeAndRestsAsBefore) {
    OpenQuiet(2);
    Put(0, 1);
    DragAndRelease(0, Nowhere());
    // Right after the release the unit is still on its way: not home, drawn in the drag layer and
    // with its collider off.
    EXPECT_NE(Slot(0).GetTransform().LocalPosition(), Home());
    EXPECT_EQ(Slot(0).spriteRenderer->sortingLayerName, "Drag");
    EXPECT_FALSE(Slot(0).ColliderEnabled());
    StepSeconds(0.5);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    EXPECT_EQ(Slot(0).GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Slot(0).spriteRenderer->sortingLayerName, "Default");
    EXPECT_TRUE(Slot(0).ColliderEnabled());
    // Everything the drag changed has to be undone, down to the sprite and the shadow.
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, Slot(0).idleSprite);
    EXPECT_EQ(Slot(0).GetShadowRenderer()->sprite, nullptr);
}

TEST_F(Drops, ShortDragLeavesTheUnitBelowCarriedSize) {
    OpenQuiet(2);
    Put(0, 1);
    // With only 3 steps the unit is let go while still growing, so its size lies between 1 and
    // CarriedScale.
    DragAndRelease(0, Nowhere(), 3);
    EXPECT_LT(Slot(0).GetTransform().LocalScale().x, ItemDragHandler::CarriedScale);
    EXPECT_GT(Slot(0).GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Drops, MoveIntoAnEmptySlotStoresBothAtOnceAndSettlesFromLarge) {
    OpenQuiet(2);
    Put(0, 2);
    DragAndRelease(0, ScreenOf(1));
    EXPECT_EQ(Slot(1).level, 2);
    EXPECT_EQ(Slot(0).level, ItemController::NoUnit);
    // Both slots are stored at the release and not when the unit has settled, so closing the game
    // in between neither loses nor doubles it.
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", 0), -1);
    EXPECT_EQ(StoredInt("ItemControllerNumSpec1", 0), 2);
    // The emptied slot goes home at once, because from now on it only waits for a drop: dragging
    // off, dropping on.
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_TRUE(Drop(0).IsEnabled());
    EXPECT_TRUE(Drag(1).IsEnabled());
    StepSeconds(0.5);
    EXPECT_EQ(Slot(1).GetTransform().LocalPosition(), Home());
    EXPECT_EQ(Slot(1).GetTransform().LocalScale().x, 1.0f);
}

// Whether both units have the highest level, which cannot merge and therefore swaps too.
struct SwapCase {
    bool lastLevel;
};
class Swaps : public Drops, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swaps, TwoUnitsExchangeAndTheCarriedOneIsLockedUntilItArrives) {
    OpenQuiet(2);
    const int last = game::PanzerSkins::Instance()->LevelCount() - 1;
    // Two equal units would normally merge, so only the last level gives a swap between equals; 1
    // and 4 are the plain case.
    const int a = GetParam().lastLevel ? last : 1;
    const int b = GetParam().lastLevel ? last : 4;
    Put(0, a);
    Put(1, b);
    DragAndRelease(0, ScreenOf(1));
    // The store already holds the exchanged levels while the units are still moving.
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", -1), b);
    EXPECT_EQ(StoredInt("ItemControllerNumSpec1", -1), a);
    // The lock keeps the unit from being picked up halfway; it must be gone after arrival or the
    // slot would stay stuck.
    EXPECT_TRUE(Drag(0).locked);
    StepSeconds(0.5);
    EXPECT_FALSE(Drag(0).locked);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    EXPECT_EQ(Slot(1).GetTransform().LocalPosition(), Home());
}
INSTANTIATE_TEST_SUITE_P(Levels, Swaps, ::testing::Values(SwapCase{false}, SwapCase{true}),
                         [](const auto& info) {
                             return std::string(info.param.lastLevel ? "LastLevel" : "LowLevels");
                         });

TEST_F(Drops, MergeRaisesTheTargetAndTellsTheGameInOrder) {
    OpenQuiet(3);
    Put(0, 0);
    Put(1, 0);
    std::vector<std::string> events;
    Grid().GetUnitAppearedEvent().AddListener(
        [&](int level) { events.push_back("appeared " + std::to_string(level)); });
    Grid().GetMergedEvent().AddListener([&] { events.push_back("merged"); });
    DragAndRelease(0, ScreenOf(1));
    EXPECT_TRUE(Drag(0).locked);
    // During the merge the store still holds the dragged unit; only the end of the merge writes
    // -1. A restart halfway thus finds both units again.
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", -1), 0);
    StepSeconds(0.6);
    EXPECT_EQ(Slot(1).level, 1);
    EXPECT_EQ(Slot(0).level, ItemController::NoUnit);
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", 0), -1);
    EXPECT_EQ(StoredInt("OpenPanzer1", 0), 1);
    EXPECT_EQ(game::LevelManager::Instance()->points, 2);
    EXPECT_FALSE(Drag(0).locked);
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    // Further events may follow, so only the first two are checked, in their order.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "appeared 1");
    EXPECT_EQ(events[1], "merged");
}

TEST_F(Drops, MergeOfTheHighestPairIntoANewLevelShowsTheNewUnitAtTheDrop) {
    OpenQuiet(2);
    Put(0, 2);
    Put(1, 2);
    DragAndRelease(0, ScreenOf(1));
    // Read straight after the drop, without waiting for the merge to end: two level 2 units make
    // the new highest level, 3.
    EXPECT_EQ(StoredInt(game::keys::MaxSpec, 0), 3);
}

TEST_F(Drops, MergeBelowAHigherUnitShowsNoNewUnit) {
    OpenQuiet(3);
    Put(0, 1);
    Put(1, 1);
    Put(2, 5);
    DragAndRelease(0, ScreenOf(1));
    // The merge makes level 2 while a level 5 unit is on the board, so no new record is stored.
    EXPECT_EQ(StoredInt(game::keys::MaxSpec, 0), 0);
}

TEST_F(Drops, FreedSlotTakesTheOldestWaitingBoxBeforeTheEventsAreRaised) {
    OpenQuiet(2);
    Put(0, 0);
    Put(1, 0);
    // Both slots are taken, so this box waits until the merge empties slot 0.
    Grid().EnqueueBoxes(std::make_shared<game::BoxQueueElement>(4, Grid().shopBoxSprite), 1);
    bool boxWasThere = false;
    // The listener looks at the slot during the event, so the box has to be placed before the
    // event is raised.
    Grid().GetMergedEvent().AddListener([&] { boxWasThere = Slot(0).isBox; });
    DragAndRelease(0, ScreenOf(1));
    StepSeconds(0.6);
    EXPECT_TRUE(boxWasThere);
    EXPECT_EQ(Slot(0).boxContentLevel, 4);
}

// The pairs sit on both sides of the limit 4 * garageLevel + 3. Garage level 1 gives 7, so level 6
// still merges and level 7 does not.
struct GarageCase {
    int garageLevel;
    int unitLevel;
    bool merges;
};
class GarageLimit : public Drops, public ::testing::WithParamInterface<GarageCase> {};

TEST_P(GarageLimit, MergesBelowFourTimesGarageLevelPlusThreeElseShowsTheToast) {
    // Stored before the garage component is added below, so the level is there when the component
    // starts.
    StoreInt(game::keys::BuildGarageLevel, GetParam().garageLevel);
    OpenQuiet(2);
    Slot(0).GetGameObject().AddComponent<game::BuildGarage>();
    Put(0, GetParam().unitLevel);
    Put(1, GetParam().unitLevel);
    engine::LogCapture log;
    DragAndRelease(0, ScreenOf(1));
    StepSeconds(0.6);
    // A merge raises the target by one; a refused one leaves it as it was.
    EXPECT_EQ(Slot(1).level, GetParam().unitLevel + (GetParam().merges ? 1 : 0));
    // The message is recognised by its text key in the log, and it must be missing whenever the
    // merge goes through.
    EXPECT_EQ(log.Contains(game::ItemDropHandler::GarageLimitTextKey), !GetParam().merges);
    if (!GetParam().merges) {
        EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, GarageLimit,
                         ::testing::Values(GarageCase{0, 2, true}, GarageCase{0, 3, false},
                                           GarageCase{1, 6, true}, GarageCase{1, 7, false},
                                           GarageCase{3, 14, true}, GarageCase{3, 15, false}),
                         [](const auto& info) {
                             return "Garage_" + testnames::Number(info.param.garageLevel) + "_Unit_" +
                                    testnames::Number(info.param.unitLevel);
                         });

TEST_F(Drops, BinDeletesTheUnitForNothingAndRestartsTheCountdown) {
    OpenQuiet(2);
    Put(0, 3);
    DragAndRelease(0, BinScreen());
    EXPECT_TRUE(Drag(0).locked);
    // The level goes at once, while the lock stays until the shrink has ended 0.3 s later.
    EXPECT_EQ(Slot(0).level, ItemController::NoUnit);
    StepSeconds(0.3);
    EXPECT_FALSE(Drag(0).locked);
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, nullptr);
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", 0), -1);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
    // The shrunken size has to be reset, or the next unit or box in this slot would appear small.
    EXPECT_EQ(Slot(0).GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_TRUE(Drop(0).IsEnabled());
    // Deleting earns no points, unlike a merge.
    EXPECT_EQ(game::LevelManager::Instance()->points, 0);
}

// On a full board with a box waiting, a merge that ends while the bin still shrinks its slot looks for
// room at once; the shrinking slot is not room yet, and nothing bought lands there either.
TEST_F(Drops, ASlotTheBinIsStillShrinkingTakesNoBoxUntilTheShrinkEnds) {
    OpenQuiet(2);
    Put(0, 7);
    Put(1, 3);
    Grid().EnqueueBoxes(std::make_shared<game::BoxQueueElement>(4, Grid().shopBoxSprite), 1);
    DragAndRelease(0, BinScreen());
    ASSERT_EQ(Slot(0).level, ItemController::NoUnit);
    // Makes sure that the shrink is still running; once BinScale is reached the checks below would
    // no longer test the moment in question.
    ASSERT_NE(Slot(0).GetTransform().LocalScale().x, game::ItemDropHandler::BinScale);
    Grid().PlaceQueuedBoxes();
    EXPECT_FALSE(Slot(0).isBox);
    // Slot 0 has no unit any more and still does not count as free, so an empty level alone is not
    // enough to call a slot free.
    EXPECT_FALSE(Grid().HasFreeSlot());
    // Finds no room either, so the call must leave the shrinking slot alone.
    Grid().PutUnitInFreeSlot(5);
    EXPECT_EQ(Slot(0).level, ItemController::NoUnit);
    StepSeconds(0.3);
    // The waiting box moves in by itself when the shrink ends, without another call to
    // PlaceQueuedBoxes.
    ASSERT_TRUE(Slot(0).isBox);
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, Grid().shopBoxSprite);
    EXPECT_FALSE(Drop(0).IsEnabled()) << "a closed box takes no drop";
    EXPECT_TRUE(Grid().boxQueue.empty());
}

TEST_F(Drops, ReleaseOverAClosedBoxSendsTheUnitHome) {
    OpenQuiet(2);
    Put(0, 1);
    // Slot 0 is taken, so the box lands in slot 1.
    Grid().EnqueueBoxes(std::make_shared<game::BoxQueueElement>(0, Grid().freeBoxSprite), 1);
    StepSeconds(0.5);
    DragAndRelease(0, ScreenOf(1));
    StepSeconds(0.5);
    EXPECT_EQ(Slot(0).level, 1);
    EXPECT_TRUE(Slot(1).isBox);
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), Home());
}

TEST_F(Drops, DropRunsBeforeDragEndSoALockedUnitStaysWhereTheDropPutIt) {
    OpenQuiet(2);
    Put(0, 0);
    Put(1, 0);
    DragAndRelease(0, ScreenOf(1));
    // Two steps are enough to tell the directions apart: a drag end that ignored the lock would
    // have started the glide home.
    Step(2);
    // Spreading to the left of the target, not gliding home.
    EXPECT_LT(Slot(0).GetTransform().Position().x, Slot(1).GetTransform().Position().x);
    EXPECT_NE(Slot(0).GetTransform().LocalPosition(), Home());
}

// While slot 1 is the target of a running merge of two level-2 units, the player grabs it or drops
// a third unit on it; the merge goes on as if nothing had been touched.
struct TouchCase {
    const char* name;
    size_t dragged;    // slot 1 is the target
    int releasedOver;  // a slot index, OverBin or OverNothing
    int thirdLevel;    // slot 2's unit, NoUnit for none
};
// Both markers are negative, so they cannot clash with a slot index, and the cast to size_t below
// is reached only for real slots.
constexpr int OverBin = -1;
constexpr int OverNothing = -2;
class TouchingTheMergeTarget : public Drops, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchingTheMergeTarget, NeitherFreezesNorDestroysAUnit) {
    const TouchCase& c = GetParam();
    OpenQuiet(4);
    Put(0, 2);
    Put(1, 2);
    if (c.thirdLevel != ItemController::NoUnit) Put(2, c.thirdLevel);
    // Starts the merge; the second drag comes before time is given for it to finish.
    DragAndRelease(0, ScreenOf(1));
    const engine::Vec2 to = c.releasedOver == OverBin       ? BinScreen()
                            : c.releasedOver == OverNothing ? Nowhere()
                                                            : ScreenOf(static_cast<size_t>(c.releasedOver));
    DragAndRelease(c.dragged, to);
    StepSeconds(1);
    // In each case the merge must end as 2 + 1 = 3 on slot 1, so the target may neither leave its
    // slot nor be swapped or deleted.
    EXPECT_EQ(Slot(1).level, 3);
    EXPECT_EQ(Slot(0).level, ItemController::NoUnit);
    // The third unit also stays when it has the target's old level 2; it must not join the merge.
    EXPECT_EQ(Slot(2).level, c.thirdLevel);
    EXPECT_EQ(Slot(3).level, ItemController::NoUnit);
    // The target ends on its home through the world position, within a rounding.
    for (size_t i = 0; i < 4; ++i) {
        // A squared distance of 1e-10 allows the unit to be 0.00001 off.
        EXPECT_LT(engine::Vec3::SqrDistance(Slot(i).GetTransform().LocalPosition(), Home()), 1e-10f) << i;
        // Store and board must agree for every slot; the default makes a slot that was not written
        // read as empty.
        EXPECT_EQ(StoredInt("ItemControllerNumSpec" + std::to_string(i), ItemController::NoUnit),
                  Slot(i).level)
            << i;
    }
    // The merge blocks its target for a while, so all three ways of using the slot have to be back
    // afterwards.
    EXPECT_TRUE(Drag(1).IsEnabled());
    EXPECT_TRUE(Drop(1).IsEnabled());
    EXPECT_TRUE(Slot(1).ColliderEnabled());
}
// The first four cases pick up the target itself, the last two drop slot 2's unit on it.
INSTANTIATE_TEST_SUITE_P(Table, TouchingTheMergeTarget,
                         ::testing::Values(TouchCase{"DraggedAndLetGo", 1, OverNothing,
                                                     ItemController::NoUnit},
                                           TouchCase{"MovedToAnEmptySlot", 1, 3, ItemController::NoUnit},
                                           TouchCase{"Binned", 1, OverBin, ItemController::NoUnit},
                                           TouchCase{"SwappedWithAnotherLevel", 1, 2, 5},
                                           TouchCase{"ThirdOfTheLevelDroppedOn", 2, 1, 2},
                                           TouchCase{"OtherLevelDroppedOn", 2, 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drops, ARunningMergesTargetIsMarkedForNoOtherUnit) {
    OpenQuiet(3);
    for (size_t i = 0; i < 3; ++i) Put(i, 1);
    DragAndRelease(0, ScreenOf(1));
    // Grabs the third level 1 unit while the other two are still merging. Slot 1 would be its
    // match by level, but it is already spoken for.
    engine.GetInput().PointerDown(1, ScreenOf(2));
    Step();
    engine.GetInput().PointerMove(1, ScreenOf(2) + engine::Vec2{0, 40});
    Step();
    EXPECT_FALSE(Slot(1).GetSelectedMarker()->ActiveSelf());
    engine.GetInput().PointerUp(1, ScreenOf(2));
    StepSeconds(1);
    EXPECT_EQ(Slot(1).level, 2);
    EXPECT_EQ(Slot(2).level, 1);
}

TEST_F(Drops, DraggingTheLastLevelMarksNothingAndALimitedLevelStillMarks) {
    OpenQuiet(3);
    const int last = game::PanzerSkins::Instance()->LevelCount() - 1;
    Put(0, last);
    Put(1, last);
    Put(2, 3);
    engine.GetInput().PointerDown(1, ScreenOf(0));
    engine.GetInput().PointerMove(1, ScreenOf(0) + engine::Vec2{30, 30});
    Step();
    EXPECT_FALSE(Slot(1).GetSelectedMarker()->ActiveSelf());
    engine.GetInput().PointerUp(1, Nowhere());
    // Lets the first unit glide home before its slot is given another level and dragged again.
    StepSeconds(0.5);
    Put(0, 3);
    engine.GetInput().PointerDown(1, ScreenOf(0));
    engine.GetInput().PointerMove(1, ScreenOf(0) + engine::Vec2{30, 30});
    Step();
    // Level 3 is refused by the merge at garage level 0, yet the marker comes on: marking goes by
    // level and not by that limit.
    EXPECT_TRUE(Slot(2).GetSelectedMarker()->ActiveSelf());
}

struct RestartCase {
    const char* name;
    bool toBin;
};
class CountdownRestart : public Drops, public ::testing::WithParamInterface<RestartCase> {
protected:
    int Boxes() {
        int n = 0;
        for (ItemController* s : slots) n += s->isBox;
        return n;
    }
};

TEST_P(CountdownRestart, MergeAndBinStartTheFreeBoxCountdownAgain) {
    OpenQuiet(3);
    Grid().boxSpawnInterval = 0.5f;
    // Without the flag the countdown already running would go on with the old interval of 1000.
    Grid().restartSpawnTimer = true;
    Put(0, 0);
    Put(1, 0);
    StepSeconds(0.25);
    DragAndRelease(0, GetParam().toBin ? BinScreen() : ScreenOf(1));
    // A countdown that simply went on would be at 0.25 + 0.3 = 0.55 s and past its 0.5 s, so an
    // empty board here proves the restart. Another 0.25 s brings the new countdown to 0.55 s and
    // its one box.
    StepSeconds(0.3);
    EXPECT_EQ(Boxes(), 0);
    StepSeconds(0.25);
    EXPECT_EQ(Boxes(), 1);
}
INSTANTIATE_TEST_SUITE_P(Drops, CountdownRestart,
                         ::testing::Values(RestartCase{"merge", false}, RestartCase{"bin", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SoundCase {
    const char* name;
    bool toBin;
    const char* sound;
};
class Sounds : public Drops, public ::testing::WithParamInterface<SoundCase> {};

// The table of clips is empty here, so each sound asked for leaves its number in the log.
TEST_P(Sounds, MergeAndBinPlayTheirSoundOnceAtTheEnd) {
    OpenQuiet(2);
    Put(0, 0);
    Put(1, 0);
    engine::LogCapture log;
    DragAndRelease(0, GetParam().toBin ? BinScreen() : ScreenOf(1));
    // Nothing may sound at the release itself; the sound belongs to the end of the merge or of the
    // shrink.
    EXPECT_EQ(log.Count(GetParam().sound), 0u);
    StepSeconds(0.6);
    EXPECT_EQ(log.Count(GetParam().sound), 1u);
}
INSTANTIATE_TEST_SUITE_P(Drops, Sounds,
                         ::testing::Values(SoundCase{"merge", false, "sound 3"},
                                           SoundCase{"bin", true, "sound 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LuckyCase {
    int highest;
    int boxLevel;
};
class Lucky : public ::testing::TestWithParam<LuckyCase> {};

TEST_P(Lucky, BoxHoldsSevenTenthsOfTheHighestLevel) {
    // The result is cut down to a whole level: 9 gives 6.3 and so 6, 29 gives 20.3 and so 20, and
    // 1 gives 0.
    EXPECT_EQ(game::ItemDropHandler::LuckyBoxLevel(GetParam().highest), GetParam().boxLevel);
}
INSTANTIATE_TEST_SUITE_P(Levels, Lucky,
                         ::testing::Values(LuckyCase{9, 6}, LuckyCase{1, 0}, LuckyCase{0, 0},
                                           LuckyCase{29, 20}),
                         [](const auto& info) { return "Highest_" + testnames::Number(info.param.highest); });

}  // namespace
