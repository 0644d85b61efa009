/*
 * Drives the drag, drop and tap path of the track zone through real pointer input and checks both
 * ends of it: the slot (its flag, stored field, sprite and handlers) and the track (unit count,
 * income, place markers and text). A drop creates a separate unit object that drives while the
 * slot stays on the board, and a tap on the slot undoes this. The restore test takes the other way
 * in: it writes the slots to the store first and then opens the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/TrackZoneFixture.h"
#include "track/MovePanzer.h"

namespace {
using boardtest::TrackZoneFixture;
using game::ItemController;

// Units dragged onto the track zone, driving, recalled by a tap and restored at start.
class TrackDrops : public TrackZoneFixture {
protected:
    // The long spawn interval, made to count by restarting the timer, keeps the grid's own boxes
    // from landing in slots that a test fills itself. The last step lets the grid take up the
    // restart before the test begins.
    void OpenQuiet(int slotCount) {
        OpenWithTrack(slotCount);
        Step();
        Grid().boxSpawnInterval = 1000;
        Grid().restartSpawnTimer = true;
        Step();
    }
    // Press and release happen at the same point with no frame between them, so the gesture has no
    // movement that could make it a drag.
    void Tap(size_t i) {
        engine.GetInput().PointerDown(1, ScreenOf(i));
        engine.GetInput().PointerUp(1, ScreenOf(i));
        Step();
    }
    engine::GameObject* Unit(size_t i) { return Slot(i).trackUnit.Get(); }
    // A slot with no stored field reads as "0", the same as one whose unit was recalled; only "1"
    // proves that something was written.
    std::string StoredField(int id) {
        return std::to_string(StoredInt(game::keys::ItemControllerField + std::to_string(id), 0));
    }
};

TEST_F(TrackDrops, DroppedUnitDrivesFromTheStartAndItsSlotKeepsOnlyAShadow) {
    OpenQuiet(1);
    Put(0, 4);
    // The capture starts after Put(), so the single "sound 1" counted below comes from the drag
    // and drop.
    engine::LogCapture log;
    DragAndRelease(0, ZoneScreen());
    ItemController& slot = Slot(0);
    ASSERT_TRUE(slot.onTrack);
    ASSERT_NE(Unit(0), nullptr);
    EXPECT_EQ(StoredField(0), "1");
    EXPECT_EQ(slot.spriteRenderer->color.a, 0);
    EXPECT_FALSE(Drag(0).IsEnabled());
    EXPECT_FALSE(Drop(0).IsEnabled());
    EXPECT_EQ(slot.GetShadowRenderer()->sprite, slot.idleSprite);
    auto* move = Unit(0)->GetComponent<game::MovePanzer>();
    EXPECT_EQ(move->speed, slot.speed);
    EXPECT_EQ(move->costPerLap, slot.costPerLap);
    EXPECT_EQ(Unit(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite, slot.trackSprite);
    EXPECT_EQ(Track().GetUnitsOnTrack(), 1);
    ASSERT_EQ(Track().trackUnits.size(), 1u);
    EXPECT_EQ(Track().trackUnits[0].Get(), Unit(0));
    EXPECT_EQ(Track().totalIncome, slot.GetIncomePerSecond());
    EXPECT_EQ(Track().occupancyText->text, "1/3");
    EXPECT_EQ(PlaceSprite(0), Track().busyPlaceSprite.get());
    EXPECT_EQ(log.Count("sound 1"), 1u);
    // The slot's own object was carried to the zone by the drag. Half a second later it must be
    // back at full size and at its home position, even though its unit is away driving.
    StepSeconds(0.5);
    EXPECT_EQ(slot.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(slot.GetTransform().LocalPosition(), game::ItemDragHandler::HomePosition);
}

// 0.7 to 0.5 at one unit per second: 0.2 s, thirteen frames of 1/64 s, the first being the drop's.
TEST_F(TrackDrops, SentUnitShrinksFromEntryToDrivingSizeInAFifthOfASecond) {
    OpenQuiet(1);
    Put(0, 0);
    DragAndRelease(0, ZoneScreen());
    ASSERT_NE(Unit(0), nullptr);
    const float entered = Unit(0)->GetTransform().LocalScale().x;
    EXPECT_LT(entered, game::ItemDropHandler::TrackEntryScale);
    EXPECT_GT(entered, game::ItemDropHandler::TrackDriveScale);
    // With the drop's frame this makes 12 frames, 12/64 = 0.1875 s, so the scale is about 0.7 -
    // 0.1875 = 0.5125. The thirteenth frame would take it to about 0.497, so the exact comparison
    // below also checks that the shrinking stops at the driving size.
    Step(11);
    EXPECT_GT(Unit(0)->GetTransform().LocalScale().x, game::ItemDropHandler::TrackDriveScale);
    Step();
    EXPECT_EQ(Unit(0)->GetTransform().LocalScale().x, game::ItemDropHandler::TrackDriveScale);
}

TEST_F(TrackDrops, SentUnitLeavesTheStartAlongTheRoute) {
    OpenQuiet(1);
    Put(0, 3);
    DragAndRelease(0, ZoneScreen());
    ASSERT_NE(Unit(0), nullptr);
    const engine::Vec3 start{route.start.x, route.start.y, 0};
    StepSeconds(2);
    EXPECT_GT(engine::Vec3::Distance(Unit(0)->GetTransform().Position(), start), 1.0f);
}

TEST_F(TrackDrops, FullTrackTakesNothingSaysNothingAndTheUnitGoesHome) {
    OpenQuiet(4);
    for (size_t i = 0; i < 4; ++i) Put(i, 0);
    for (size_t i = 0; i < 3; ++i) DragAndRelease(i, ZoneScreen());
    ASSERT_EQ(Track().GetUnitsOnTrack(), 3);
    // Capturing only from here leaves out the sounds of the three drops that were accepted.
    engine::LogCapture log;
    DragAndRelease(3, ZoneScreen());
    StepSeconds(1);
    EXPECT_FALSE(Slot(3).onTrack);
    EXPECT_EQ(Unit(3), nullptr);
    EXPECT_EQ(Slot(3).level, 0);
    EXPECT_EQ(Slot(3).GetTransform().LocalPosition(), game::ItemDragHandler::HomePosition);
    EXPECT_EQ(Track().GetUnitsOnTrack(), 3);
    EXPECT_EQ(log.Count("sound 1"), 0u);
}

TEST_F(TrackDrops, TapOnTheSlotRecallsTheUnitAndFreesItsPlace) {
    OpenQuiet(2);
    Put(0, 2);
    Put(1, 5);
    DragAndRelease(0, ZoneScreen());
    DragAndRelease(1, ZoneScreen());
    const game::Number second = Slot(1).GetIncomePerSecond();
    // This reference is taken before the tap because the slot lets go of its unit on recall. It
    // turns false once the object is destroyed, which shows that the unit is gone and not merely
    // detached.
    engine::Ref<engine::GameObject> unit = Unit(0);
    Tap(0);
    StepSeconds(1);
    EXPECT_FALSE(Slot(0).onTrack);
    EXPECT_FALSE(unit);
    EXPECT_EQ(StoredField(0), "0");
    EXPECT_EQ(Slot(0).spriteRenderer->color.a, 1);
    EXPECT_TRUE(Drag(0).IsEnabled());
    EXPECT_EQ(Slot(0).GetTransform().LocalPosition(), game::ItemDragHandler::HomePosition);
    EXPECT_EQ(Track().GetUnitsOnTrack(), 1);
    EXPECT_EQ(Track().trackUnits.size(), 1u);
    EXPECT_EQ(Track().totalIncome, second);
    // The unit from slot 0 left, yet it is marker 1 that turns free: the markers follow the number
    // of units driving, not which slot they came from.
    EXPECT_EQ(PlaceSprite(1), Track().freePlaceSprite.get());
    EXPECT_EQ(Track().occupancyText->text, "1/3");
}

TEST_F(TrackDrops, RecalledUnitCanBeSentAgain) {
    OpenQuiet(1);
    Put(0, 1);
    DragAndRelease(0, ZoneScreen());
    Tap(0);
    // The slot needs time to settle at home before it can be picked up from there again.
    StepSeconds(1);
    DragAndRelease(0, ZoneScreen());
    EXPECT_TRUE(Slot(0).onTrack);
    EXPECT_EQ(Track().GetUnitsOnTrack(), 1);
    EXPECT_EQ(Track().totalIncome, Slot(0).GetIncomePerSecond());
}

class TrackRestore : public TrackDrops {
protected:
    // The slot's id is appended to the key, so each slot has its own entry; call this before the
    // scene is opened, because the entries are read at start.
    void StoreSlot(int id, const char* key, int value) { StoreInt(key + std::to_string(id), value); }
};

// Restoring skips the place test: more stored drivers than places still all drive.
TEST_F(TrackRestore, StoredDriversGoBackOnTheTrackSpreadAroundTheStart) {
    constexpr int Stored = 4;
    for (int i = 0; i < Stored; ++i) {
        StoreSlot(i, game::keys::ItemControllerNumSpec, i);
        StoreSlot(i, game::keys::ItemControllerField, 1);
    }
    OpenWithTrack(Stored);
    EXPECT_EQ(Track().GetUnitsOnTrack(), Stored);
    EXPECT_EQ(Track().placeCount, 4);
    for (int i = 0; i < Stored; ++i) {
        ASSERT_NE(Unit(i), nullptr) << i;
        EXPECT_TRUE(Slot(i).onTrack);
        EXPECT_FALSE(Drag(i).IsEnabled());
        EXPECT_EQ(PlaceSprite(i), Track().busyPlaceSprite.get()) << i;
        const engine::Vec3 p = Unit(i)->GetTransform().Position();
        EXPECT_NEAR(p.x, route.start.x, 0.2f);
        // The spread is across the start line: x stays within 0.2 of it, while y may differ by up
        // to TrackOffsetRange to either side.
        EXPECT_LE(std::abs(p.y - route.start.y), game::ItemDropHandler::TrackOffsetRange);
    }
    EXPECT_EQ(Track().occupancyText->text, "4/4");
}

}  // namespace
