/*
 * Writes a fully open, full board into the store, loads the game scene and runs it past its
 * loading time, then starts the boosts and sends the units off one at a time. The constructor does
 * all of this, so a caller gets a busy track and only has to step Frames.
 */
#pragma once
// The game scene with every slot full, ten units driving round the track and both timed boosts
// running, on the platform given: the track benchmarks and the track's screenshot share it.
#include <memory>
#include <string>

#include "boosters/BoosterController.h"
#include "engine/core/Engine.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "track/MovePanzer.h"
#include "track/TrackUnitTemplate.h"

namespace trackbench {

inline constexpr double FrameSeconds = 1.0 / 60;

class BusyTrack {
public:
    static constexpr int SlotCount = 20;
    static constexpr int RowCount = 4;
    static constexpr int OpenRowState = 3;
    static constexpr int UnitsDriving = 10;
    static constexpr int LevelStep = 3;
    static constexpr double LoadingSeconds = 6;
    // Long enough that neither boost runs out while a benchmark measures.
    static constexpr float BoostSeconds = 3600;
    // Spaces the units round the loop.
    static constexpr double SpreadSeconds = 0.6;

    explicit BusyTrack(engine::Platform platform)
        : engine(std::move(platform)), data(game::GameData::Load(game::DataFolder())) {
        engine::Presentation::Attach(engine);
        game::RegisterScenes(engine, data);
        // The saved rows and units have to be in the store before the scene loads.
        for (int row = 0; row < RowCount; ++row) Store("LayerState" + std::to_string(row), OpenRowState);
        // Levels run from 1 to 7 and start over: slot 6 holds 7, slot 7 holds 1 and slot 19 holds
        // 6.
        for (int id = 0; id < SlotCount; ++id)
            Store("ItemControllerNumSpec" + std::to_string(id), id % 7 + 1);
        engine.LoadSceneNow(game::GameSceneName);
        Frames(static_cast<int>(LoadingSeconds / FrameSeconds));
        game::BoosterController::Instance()->AddSpeedBoostSeconds(BoostSeconds);
        game::BoosterController::Instance()->AddCoinBoostSeconds(BoostSeconds);
        for (int i = 0; i < UnitsDriving; ++i) {
            // Picks every third entry, 0, 3, 6 and so on to 27, wrapped to the list's size; the
            // list must not be empty.
            AddUnit(data->units[(i * LevelStep) % data->units.size()]);
            // About 36 frames let this unit drive on before the next one appears at the same
            // starting point.
            Frames(static_cast<int>(SpreadSeconds / FrameSeconds));
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameSeconds);
    }

    engine::Engine engine;
    std::shared_ptr<const game::GameData> data;

private:
    void Store(const std::string& key, int value) {
        // Uses the game's own key prefix, so the scene finds these values as its save.
        engine.Store().SetInt(std::string(game::StoreKeyPrefix) + key, value);
    }
    void AddUnit(const game::panzerSpecifications& spec) {
        const auto& route = data->route;
        engine::GameObject* unit = engine.Instantiate(game::TrackUnitTemplate::Make(route), "TrackUnit",
                                                      {route.start.x, route.start.y, 0});
        // Relies on the template having a child of this name that carries a SpriteRenderer.
        unit->Find(game::TrackUnitTemplate::SpriteChildName)->GetComponent<engine::SpriteRenderer>()->sprite =
            spec.spritePanzer;
        auto* move = unit->GetComponent<game::MovePanzer>();
        // Set before the next frame runs, so the unit's first step already uses its own speed.
        move->speed = spec.speed;
        move->costPerLap = spec.costPerLap;
    }
};

}  // namespace trackbench
