#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "buildings/BuildGarage.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/MemoryStore.h"
#include "scenes/GameData.h"
#include "track/PanzerSkins.h"
#include "track/UnitAnimation.h"

namespace boardtest {

// 1/64 s adds up exactly in binary, so a test can name the frame in which a move ends.
inline constexpr double FrameSeconds = 1.0 / 64;

// A small headless board: the real unit table, a row of slots built as the game scene builds them,
// a camera and the managers the board talks to. Stored values can be put in before the scene loads.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr float SlotPitch = 2.2f;

    BoardFixture() : engine(engine::MakeHeadlessPlatform()) {}

    void Open(int slotCount) {
        engine.RegisterScene("board", [this, slotCount](engine::Scene& scene) { Build(scene, slotCount); });
        engine.LoadSceneNow("board");
    }
    void Step(int frames = 1, double seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    game::GridController& Grid() { return *game::GridController::Instance(); }
    game::ItemController& Slot(size_t i) { return *slots.at(i); }
    game::ItemDragHandler& Drag(size_t i) { return *slots.at(i)->DragHandler(); }
    game::ItemDropHandler& Drop(size_t i) { return *slots.at(i)->DropHandler(); }
    // Gives slot i a unit at once, without the pop, as a restored game would have it.
    void Put(size_t i, int level) {
        Slot(i).SetLevel(level);
        Slot(i).GetTransform().SetLocalScale(1);
    }
    // World point of a slot's home, as a screen point for the pointer.
    engine::Vec2 ScreenOf(size_t i) {
        return engine::Camera::Main()->WorldToScreenPoint(Slot(i).GetTransform().Position());
    }
    engine::Vec2 BinScreen() {
        return engine::Camera::Main()->WorldToScreenPoint(bin->GetTransform().Position());
    }
    // Press on slot from, move there in steps, release over the point to.
    void DragAndRelease(size_t from, engine::Vec2 to, int moves = 6) {
        const engine::Vec2 start = ScreenOf(from);
        engine.GetInput().PointerDown(1, start);
        Step();
        for (int m = 1; m <= moves; ++m) {
            engine.GetInput().PointerMove(1, start + (to - start) * (static_cast<float>(m) / moves));
            Step();
        }
        engine.GetInput().PointerUp(1, to);
        Step();
    }
    int StoredInt(const std::string& key, int fallback) { return engine.Store().GetInt(key, fallback); }
    void StoreInt(const std::string& key, int value) { engine.Store().SetInt(key, value); }

    // A fixture's own objects, built into the same scene before anything wakes.
    virtual void BuildMore(engine::Scene&) {}

    engine::Engine engine;
    std::vector<game::ItemController*> slots;
    engine::GameObject* bin = nullptr;

private:
    void Build(engine::Scene& scene, int slotCount) {
        scene.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        scene.CreateObject("Main Camera")
            ->AddComponent<engine::Camera>()
            ->GetTransform()
            .SetLocalPosition({0, 0, -10});
        scene.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
        scene.CreateObject("PanzerSkins")->AddComponent<game::PanzerSkins>()->specifications =
            game::PanzerSkins::LoadTable(game::DataFolder());
        scene.CreateObject("UnitAnimation")->AddComponent<game::UnitAnimation>();
        engine::GameObject* boardObject = scene.CreateObject("Board");
        auto* grid = boardObject->AddComponent<game::GridController>();
        grid->freeBoxSprite = engine::Sprite::Load("board/box_free.svg");
        grid->shopBoxSprite = engine::Sprite::Load("board/box_shop.svg");
        grid->rewardBoxSprite = engine::Sprite::Load("board/box_golden.svg");
        for (int i = 0; i < slotCount; ++i) slots.push_back(BuildSlot(boardObject, i));
        bin = scene.CreateObject("Bin");
        bin->GetTransform().SetLocalPosition({4.5f, -5.75f, 0});
        bin->AddComponent<engine::Collider2D>()->size = {1.2f, 1.2f};
        bin->AddComponent<game::ItemDropHandler>()->isBin = true;
        BuildMore(scene);
    }

    game::ItemController* BuildSlot(engine::GameObject* board, int id) {
        engine::GameObject* cell = board->CreateChild("Cell");
        cell->GetTransform().SetLocalPosition({SlotPitch * static_cast<float>(id) - 4.4f, -2, 0});
        cell->CreateChild(game::ItemController::ShadowName)->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* slot = cell->CreateChild("Slot");
        slot->GetTransform().SetLocalPosition(game::ItemDragHandler::HomePosition);
        slot->AddComponent<engine::SpriteRenderer>();
        slot->AddComponent<engine::Collider2D>()->size = {1.6f, 1.6f};
        auto* item = slot->AddComponent<game::ItemController>();
        item->slotId = id;
        slot->AddComponent<game::ItemDragHandler>()->SetEnabled(false);
        slot->AddComponent<game::ItemDropHandler>();
        slot->CreateChild(game::ItemController::PuffSmokeName)->AddComponent<engine::ParticleBurst>();
        slot->CreateChild(game::ItemController::SelectedName)->SetActive(false);
        engine::GameObject* badge = slot->CreateChild("LevelBadge");
        badge->AddComponent<engine::SpriteRenderer>();
        badge->SetActive(false);
        item->levelBadge = badge;
        item->levelText = badge->AddComponent<engine::TextMesh>();
        return item;
    }
};

}  // namespace boardtest
