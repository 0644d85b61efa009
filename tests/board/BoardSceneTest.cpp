/*
 * Runs the game scene as a whole and checks what the board looks like after some play. One group
 * of tests lets time pass and counts slots and boxes, or opens the scene a second time and
 * compares snapshots. The others merge two units with the pointer and read the top bar after
 * progress was put into the store. State crosses from one Open to the next through that store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "core/LevelManager.h"
#include "engine/core/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::GridController;
using game::ItemController;

// The real game scene from data/: a new game fills with boxes, and a restart brings it back.
class BoardScene : public scenetest::GameFixture {
protected:
    // A slot's comparable state, copied by value so that it outlives the scene it was read from.
    struct SlotState {
        int slotId, level;
        bool isBox;
        int boxLevel;
        bool operator==(const SlotState&) const = default;
    };
    std::vector<SlotState> Snapshot() {
        std::vector<SlotState> out;
        // The box level counts only for a box; for other slots 0 is used, so a leftover value
        // cannot make two snapshots differ.
        for (const auto& s : GridController::Instance()->slots)
            out.push_back({s->slotId, s->level, s->isBox, s->isBox ? s->boxContentLevel : 0});
        return out;
    }
};

TEST_F(BoardScene, NewGameOpensElevenSlotsAndDropsABoxASecond) {
    Open("game");
    EXPECT_EQ(GridController::Instance()->slots.size(), 11u);
    // A few frames of slack: sixty steps of 1/60 s do not add up to exactly one second.
    Step(60 * 3 + 5);
    int boxes = 0;
    for (const auto& s : GridController::Instance()->slots) boxes += s->isBox;
    EXPECT_EQ(boxes, 3);
}

TEST_F(BoardScene, RestartBringsBackUnitsBoxesAndTheWaitingQueue) {
    Open("game");
    // Boxes open ten seconds after landing, so by now the earliest can have turned into units
    // while later ones are still closed.
    Step(60 * 14);
    GridController* grid = GridController::Instance();
    grid->EnqueueBoxes(std::make_shared<game::BoxQueueElement>(0, grid->rewardBoxSprite), 5);
    // Taken after the enqueue, since boxes that find room land during that call.
    const std::vector<SlotState> before = Snapshot();
    const size_t waiting = grid->boxQueue.size();
    // With an empty queue the last comparison would be 0 against 0 and prove nothing.
    ASSERT_GT(waiting, 0u);
    Open("game");
    EXPECT_EQ(Snapshot(), before);
    // The controller is fetched again because grid points into the scene that was open before.
    EXPECT_EQ(GridController::Instance()->boxQueue.size(), waiting);
}

TEST_F(BoardScene, PlayerMergesTwoUnitsWithThePointer) {
    Open("game");
    Step(60 * 3);
    GridController* grid = GridController::Instance();
    ItemController& a = *grid->slots[0];
    ItemController& b = *grid->slots[6];
    a.SetLevel(1);
    b.SetLevel(1);
    Step(30);
    // The pointer works in screen coordinates, so both slot positions go through the camera first.
    Drag(engine::Camera::Main()->WorldToScreenPoint(a.GetTransform().Position()),
         engine::Camera::Main()->WorldToScreenPoint(b.GetTransform().Position()), 40);
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(a.level, ItemController::NoUnit);
}

TEST_F(BoardScene, TopBarShowsTheLevelAndItsPoints) {
    // Both values must be stored before Open, so that they are there when the scene starts.
    Store().SetInt(std::string(game::StoreKeyPrefix) + "CurrentLevel", 2);
    Store().SetInt(std::string(game::StoreKeyPrefix) + "CurrentPointPerLevel", 6);
    Open("game");
    game::LevelManager* level = game::LevelManager::Instance();
    EXPECT_EQ(level->levelText->text, "2");
    EXPECT_FLOAT_EQ(level->progressBar->FillAmount(), 0.5f);
    // Comparing addresses shows that the level manager is wired to these very scene objects, not
    // to others with equal content.
    EXPECT_EQ(&level->levelText->GetGameObject(), Find("LevelText"));
    EXPECT_EQ(&level->progressBar->GetGameObject(), Find("LevelBarFill"));
}

}  // namespace
