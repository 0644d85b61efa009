/*
 * Builds the board in the world: background, support objects, rows of cells and a bin. BoardArea
 * creates the GridController, and Layer adds one row per layout layer and registers it there. Cell
 * then makes each cell with its shadow and slot, and PuffSmoke and LevelBadge furnish the slot.
 * Names, home position and some drawing orders come from the controller classes, so a change to
 * those constants moves things here too.
 */
#include "board/GridController.h"
#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "board/LayerController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "scenes/Screens.h"
#include "scenes/WorldKit.h"
#include "track/PanzerSkins.h"
#include "track/UnitAnimation.h"

namespace game::screens {
namespace {
constexpr engine::Vec2 SlotColliderSize{1.6f, 1.6f};
constexpr engine::Vec3 ShadowPosition{0.06f, 0.22f, 0};
constexpr engine::Color ShadowColor{0.14f, 0.15f, 0.29f, 0.30f};
// The badge sits on the cell's top-left corner; the slot itself stands 0.3 above the cell centre.
constexpr engine::Vec3 BadgePosition{-0.62f, 0.62f - ItemDragHandler::HomePosition.y, 0};
// The marker is a child of the slot but belongs around the cell, so this undoes the slot's lift:
// 0.3 up and 0.3 down gives the cell's centre.
constexpr engine::Vec3 CellCentreFromSlot{0, -ItemDragHandler::HomePosition.y, 0};
constexpr float BadgeFontSize = 34;
constexpr engine::Vec3 BinPosition{4.50f, -5.75f, 0};
constexpr engine::Vec2 BinColliderSize{1.2f, 1.2f};
// Higher orders draw on top: cell, marker, shadow, then badge and smoke. The slot's sprite and the
// level text take their orders from GridController and ItemController, so compare with those
// before renumbering.
constexpr int CellOrder = 0;
constexpr int SelectedOrder = 1;
constexpr int ShadowOrder = 2;
constexpr int BadgeOrder = 5;
constexpr int SmokeOrder = 7;

void PuffSmoke(engine::GameObject* slot) {
    auto* smoke = slot->CreateChild(ItemController::PuffSmokeName)->AddComponent<engine::ParticleBurst>();
    smoke->sprite = engine::Sprite::Load("board/smoke.svg");
    smoke->count = 10;
    smoke->lifetime = 0.5f;
    smoke->speedMin = 1;
    smoke->speedMax = 2.5f;
    // Particles shrink to a third of their size over their half second, so the puff thins out as
    // it spreads.
    smoke->startSize = 0.6f;
    smoke->endSize = 0.2f;
    smoke->color = engine::Color::White();
    smoke->sortingOrder = SmokeOrder;
}

void LevelBadge(engine::Scene& scene, engine::GameObject* slot, ItemController* item) {
    engine::SpriteRenderer* badge = world::Sprite(scene, slot, "LevelBadge", "board/level_badge.svg",
                                                  BadgePosition, "Default", BadgeOrder);
    // The text is a child of the badge, so switching the badge off hides both, and the item needs
    // to toggle one object.
    auto* text = badge->GetGameObject().CreateChild("LevelText")->AddComponent<engine::TextMesh>();
    text->fontSize = BadgeFontSize;
    text->bold = true;
    text->color = engine::Color::White();
    text->sortingOrder = ItemController::LevelTextOrder;
    badge->GetGameObject().SetActive(false);
    item->levelBadge = &badge->GetGameObject();
    item->levelText = text;
}

// A cell with its shadow and the slot standing in it, as an empty slot starts: drop handler on,
// drag handler off, badge and marker hidden.
void Cell(engine::Scene& scene, engine::GameObject* part, const BoardLayout::Slot& data) {
    // The cell supplies x and leaves y at 0, because the height belongs to the row that Layer
    // creates.
    engine::GameObject* cell =
        &world::Sprite(scene, part, "Cell", "board/cell.svg", {data.x, 0, 0}, "Default", CellOrder)
             ->GetGameObject();
    // Attached to the cell and not the slot, so the shadow stays in place when the slot moves.
    auto* shadow = cell->CreateChild(ItemController::ShadowName)->AddComponent<engine::SpriteRenderer>();
    shadow->GetTransform().SetLocalPosition(ShadowPosition);
    shadow->color = ShadowColor;
    shadow->sortingOrder = ShadowOrder;

    engine::GameObject* slot = cell->CreateChild("Slot");
    slot->GetTransform().SetLocalPosition(ItemDragHandler::HomePosition);
    // No sprite is given, so an empty slot draws nothing of its own.
    slot->AddComponent<engine::SpriteRenderer>()->sortingOrder = GridController::RestingOrder;
    slot->AddComponent<engine::Collider2D>()->size = SlotColliderSize;
    auto* item = slot->AddComponent<ItemController>();
    item->slotId = data.slotId;
    // The handler exists from the start but is off, since an empty slot has nothing to drag; the
    // drop handler stays on so that the slot can receive.
    slot->AddComponent<ItemDragHandler>()->SetEnabled(false);
    slot->AddComponent<ItemDropHandler>();
    PuffSmoke(slot);
    world::Sprite(scene, slot, ItemController::SelectedName, "board/selected.svg", CellCentreFromSlot,
                  "Default", SelectedOrder)
        ->GetGameObject()
        .SetActive(false);
    LevelBadge(scene, slot, item);
}

void Layer(engine::Scene& scene, engine::GameObject* board, GridController* grid,
           const BoardLayout::Layer& data) {
    engine::GameObject* row = board->CreateChild("Layer" + std::to_string(data.layerIndex));
    row->GetTransform().SetLocalPosition({0, data.y, 0});
    // Parts group cells without shifting them: the part object gets no position, and a slot's x
    // counts from the row's origin.
    for (const BoardLayout::Part& part : data.parts) {
        engine::GameObject* partObject = row->CreateChild("Part");
        for (const BoardLayout::Slot& slot : part.slots) Cell(scene, partObject, slot);
    }
    // Added once the cells exist, so a search of the row's children from this component finds the
    // full row.
    auto* layer = row->AddComponent<LayerController>();
    layer->layerIndex = data.layerIndex;
    layer->defaultState = data.defaultState;
    // Layers are stored in the order of the data, so a position in this list equals layerIndex
    // just when the data is sorted that way.
    grid->layers.emplace_back(layer);
}

// The bin is a drop target like a slot, told apart by isBin. It has a collider but no renderer, so
// this object shows no picture itself.
void Bin(engine::Scene& scene) {
    engine::GameObject* bin = scene.CreateObject("Bin");
    bin->GetTransform().SetLocalPosition(BinPosition);
    bin->AddComponent<engine::Collider2D>()->size = BinColliderSize;
    bin->AddComponent<ItemDropHandler>()->isBin = true;
}
}  // namespace

void BoardArea(engine::Scene& scene, const GameData& data) {
    world::Sprite(scene, nullptr, "BoardBackground", "backgrounds/board.svg", {0, -1.10f, 0}, "Background",
                  1);
    scene.CreateObject("PanzerSkins")->AddComponent<PanzerSkins>()->specifications = data.units;
    scene.CreateObject("UnitAnimation")->AddComponent<UnitAnimation>();
    engine::GameObject* board = scene.CreateObject("Board");
    auto* grid = board->AddComponent<GridController>();
    // The grid's settings and box sprites are in place before the first layer is registered with
    // it.
    grid->boxSpawnInterval = data.board.boxSpawnInterval;
    grid->layerOpenings = data.board.layerOpenings;
    grid->freeBoxSprite = engine::Sprite::Load("board/box_free.svg");
    grid->shopBoxSprite = engine::Sprite::Load("board/box_shop.svg");
    grid->rewardBoxSprite = engine::Sprite::Load("board/box_golden.svg");
    for (const BoardLayout::Layer& layer : data.board.layers) Layer(scene, board, grid, layer);
    Bin(scene);
}

}  // namespace game::screens
