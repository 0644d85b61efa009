/*
 * Checks a single slot: how it comes back from the store, how its box opens, and what its unit
 * shows and earns. The restore tests write keys first and open the board afterwards, because a
 * slot takes up its stored state when the board opens. A box turns into a unit either by a tap or
 * by itself after ten seconds, and both ways run through the same opening animation of wobble,
 * shrink and growth.
 */
#include "board/ItemController.h"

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

class Slots : public BoardFixture {
protected:
    // Keys are a prefix followed by the slot id, for example ItemControllerNumSpec0 for slot 0.
    void StoreSlot(int id, const char* key, int value) { StoreInt(key + std::to_string(id), value); }
};

TEST_F(Slots, StoredUnitComesBackGrowingWithItsBadge) {
    StoreSlot(0, game::keys::ItemControllerNumSpec, 4);
    Open(1);
    EXPECT_EQ(Slot(0).level, 4);
    // Growth starts at 0.3 as soon as the board opens and has to end at exactly 1 four steps
    // later.
    EXPECT_FLOAT_EQ(Slot(0).GetTransform().LocalScale().x, 0.3f);
    EXPECT_TRUE(Slot(0).levelBadge->ActiveSelf());
    // Players see levels counted from 1, so level 4 reads 5.
    EXPECT_EQ(Slot(0).levelText->text, "5");
    EXPECT_EQ(Slot(0).levelText->sortingOrder, ItemController::LevelTextOrder);
    EXPECT_TRUE(Drag(0).IsEnabled());
    Step(4);
    EXPECT_EQ(Slot(0).GetTransform().LocalScale().x, 1.0f);
}

TEST_F(Slots, StoredGoldenBoxComesBackAsAFreeBoxThatOpensAfterTenSeconds) {
    StoreSlot(0, game::keys::ItemControllerIsLoot, 1);
    StoreSlot(0, game::keys::ItemControllerLootSpec, 3);
    Open(1);
    EXPECT_TRUE(Slot(0).isBox);
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, Grid().freeBoxSprite);
    // A closed box can neither be carried nor take a unit.
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_FALSE(Drop(0).IsEnabled());
    StepSeconds(9.9);
    EXPECT_FALSE(Slot(0).opening);
    // 11.1 s in total, which covers the ten seconds of waiting and the opening animation after it.
    StepSeconds(1.2);
    EXPECT_EQ(Slot(0).level, 3);
    EXPECT_FALSE(Slot(0).isBox);
}

TEST_F(Slots, StoredTrackFlagComesBackTransparentWithItsShadow) {
    StoreSlot(0, game::keys::ItemControllerNumSpec, 2);
    StoreSlot(0, game::keys::ItemControllerField, 1);
    Open(1);
    EXPECT_TRUE(Slot(0).onTrack);
    // The slot's own sprite is made invisible through its alpha, while the shadow has its own
    // renderer and stays.
    EXPECT_EQ(Slot(0).spriteRenderer->color.a, 0);
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_NE(Slot(0).GetShadowRenderer()->sprite, nullptr);
}

// One bad stored value and the state the slot must fall back to.
struct BadStore {
    const char* key;
    int value;
    int level;
    bool isBox;
    int boxLevel;
};
class BadStoredSlot : public Slots, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BadStoredSlot, ReadsAsEmptyOrLevelZeroWithOneLogLine) {
    StoreSlot(0, GetParam().key, GetParam().value);
    // A box level matters only for a slot flagged as a box, so the flag is stored along with it.
    if (GetParam().isBox) StoreSlot(0, game::keys::ItemControllerIsLoot, 1);
    engine::LogCapture log;
    Open(1);
    EXPECT_EQ(Slot(0).level, GetParam().level);
    EXPECT_EQ(Slot(0).isBox, GetParam().isBox);
    EXPECT_EQ(Slot(0).boxContentLevel, GetParam().boxLevel);
    // The log must name key, slot and value, such as "ItemControllerNumSpec0 = 99", and do so just
    // once.
    EXPECT_EQ(log.Count(std::string(GetParam().key) + "0 = " + std::to_string(GetParam().value)), 1u);
}
// A unit level out of range, above or below, empties the slot. A bad box level keeps the box and
// falls back to 0.
INSTANTIATE_TEST_SUITE_P(Values, BadStoredSlot,
                         ::testing::Values(BadStore{game::keys::ItemControllerNumSpec, 99, -1, false, 0},
                                           BadStore{game::keys::ItemControllerNumSpec, -7, -1, false, 0},
                                           BadStore{game::keys::ItemControllerLootSpec, -5, -1, true, 0}),
                         [](const auto& info) {
                             return (info.param.isBox ? "BoxLevel_" : "Level_") +
                                    testnames::Number(info.param.value);
                         });

TEST_F(Slots, TapOpensABoxOnceAndTheLaterCallDoesNothingMore) {
    Open(1);
    Step();
    Grid().EnqueueBoxes(std::make_shared<game::BoxQueueElement>(1, Grid().freeBoxSprite), 1);
    // Down and up at the same point with no step between them count as a tap, not as a drag.
    engine.GetInput().PointerDown(1, ScreenOf(0));
    engine.GetInput().PointerUp(1, ScreenOf(0));
    Step();
    EXPECT_TRUE(Slot(0).opening);
    StepSeconds(1.5);
    ASSERT_EQ(Slot(0).level, 1);
    // A different level is put in before the box's ten seconds run out; if that countdown still
    // acted on the slot, level 6 would not survive.
    Put(0, 6);
    StepSeconds(10);
    EXPECT_EQ(Slot(0).level, 6);
}

TEST_F(Slots, BoxWobblesToAlternatingTargetsThenShrinksBeforeTheUnitGrows) {
    Open(1);
    Step();
    Grid().EnqueueBoxes(std::make_shared<game::BoxQueueElement>(0, Grid().freeBoxSprite), 1);
    Slot(0).OpenBoxIfClosed();
    std::vector<int> turningPoints;
    float previous = 0, direction = 0;
    float smallest = 1;
    // The limit of 64 frames ends the loop even if the box fails to open.
    for (int f = 0; f < 64 && Slot(0).isBox; ++f) {
        float angle = Slot(0).GetTransform().LocalEulerAngles().z;
        // Euler angles are read as 0 to 360, so a swing to -15 arrives as 345 and is brought back
        // by 345 - 360.
        if (angle > 180) angle -= 360;
        const float d = angle - previous;
        // A change of sign between two moves means the angle before it was a peak. Frames without
        // movement are skipped, so a pause at the peak does not hide the turn.
        if (d != 0 && direction != 0 && (d > 0) != (direction > 0))
            turningPoints.push_back(static_cast<int>(previous));
        if (d != 0) direction = d;
        previous = angle;
        smallest = std::min(smallest, Slot(0).GetTransform().LocalScale().x);
        Step();
    }
    // The last swing ends where the rotation snaps back to 0.
    EXPECT_EQ(turningPoints, (std::vector<int>{-15, 15, -15, 15, -15}));
    // The loop ends with the box, so this smallest size was reached before the unit appeared.
    EXPECT_FLOAT_EQ(smallest, 0.1f);
}

TEST_F(Slots, IncomePerSecondIsCostPerLapTimesLapFactorOverSpeed) {
    Open(1);
    Put(0, 0);
    Slot(0).costPerLap = game::Number(100, 0);
    // Equal to the lap factor, so the income is the full 100. Twice the speed value halves it, and
    // zero has to give zero instead of a division by it.
    Slot(0).speed = 22.26f;
    EXPECT_NEAR(Slot(0).GetIncomePerSecond().mainPart, 100, 1e-3);
    Slot(0).speed = 44.52f;
    EXPECT_NEAR(Slot(0).GetIncomePerSecond().mainPart, 50, 1e-3);
    Slot(0).speed = 0;
    EXPECT_EQ(Slot(0).GetIncomePerSecond(), game::Number(0, 0));
}

TEST_F(Slots, SetLevelMinusOneStoresAndHidesTheBadgeButKeepsTheSprite) {
    Open(1);
    Put(0, 3);
    // Clearing the level leaves the picture in place; whoever empties a slot for good has to
    // remove the sprite separately.
    const auto sprite = Slot(0).spriteRenderer->sprite;
    Slot(0).SetLevel(ItemController::NoUnit);
    // The default 0 is a valid level, so it cannot be mistaken for the stored -1.
    EXPECT_EQ(StoredInt("ItemControllerNumSpec0", 0), -1);
    EXPECT_FALSE(Slot(0).levelBadge->ActiveSelf());
    EXPECT_EQ(Slot(0).spriteRenderer->sprite, sprite);
}

TEST_F(Slots, IdleFramesAlternateOnlyWhileTheUnitRestsOnTheBoard) {
    Open(1);
    Put(0, 0);
    std::vector<const engine::Sprite*> seen;
    for (int f = 0; f < 128; ++f) {
        Step();
        const engine::Sprite* now = Slot(0).spriteRenderer->sprite.get();
        // Keeps only changes, so the list holds one entry per shown frame however long it stays.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    // Three entries are the least that can show a return to the first frame; the loop below would
    // otherwise check nothing.
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 2]);
    Slot(0).idleAnimating = false;
    const engine::Sprite* frozen = Slot(0).spriteRenderer->sprite.get();
    Step(64);
    EXPECT_EQ(Slot(0).spriteRenderer->sprite.get(), frozen);
}

}  // namespace
