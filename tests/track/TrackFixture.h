#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BoosterController.h"
#include "core/LevelManager.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "scenes/GameData.h"
#include "track/CoinManager.h"
#include "track/FinishChecker.h"
#include "track/MovePanzer.h"
#include "track/RouteConfig.h"
#include "track/TrackUnitTemplate.h"
#include "track/WayPointsController.h"

namespace tracktest {

// One frame per fixed step, so a test can count steps.
inline constexpr double StepSeconds = 0.02;

// The route of data/route.json (or the test's own), its finish line, the boosters and the money;
// units are put on the track by the test.
class TrackFixture : public ::testing::Test {
protected:
    TrackFixture()
        : engine(engine::MakeHeadlessPlatform()), route(game::RouteConfig::Load(game::DataFolder())) {}

    void Open() {
        engine.RegisterScene("track", [this](engine::Scene& s) { Build(s); });
        engine.LoadSceneNow("track");
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(StepSeconds);
    }

    // A unit at the track's start, as the send-to-track step makes one.
    game::MovePanzer* AddUnit(float speed, const game::Number& costPerLap) {
        engine::GameObject* unit = engine.Instantiate(game::TrackUnitTemplate::Make(route), "TrackUnit",
                                                      {route.start.x, route.start.y, 0});
        auto* move = unit->GetComponent<game::MovePanzer>();
        move->speed = speed;
        move->costPerLap = costPerLap;
        return move;
    }

    game::CoinManager& Coins() { return *game::CoinManager::Instance(); }
    game::BoosterController& Boosters() { return *game::BoosterController::Instance(); }

    void Build(engine::Scene& s) {
        s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = "T.";
        s.CreateObject("Level")->AddComponent<game::LevelManager>();
        s.CreateObject("Coins")->AddComponent<game::CoinManager>();
        s.CreateObject("Boosters")->AddComponent<game::BoosterController>();
        s.CreateObject("WayPoints")->AddComponent<game::WayPointsController>()->Build(route);
        engine::GameObject* finish = s.CreateObject("Finish");
        finish->GetTransform().SetPosition({route.finishPosition.x, route.finishPosition.y, 0});
        auto* trigger = finish->AddComponent<engine::Collider2D>();
        trigger->isTrigger = true;
        trigger->size = route.finishSize;
        finishLine = finish->AddComponent<game::FinishChecker>();
        finishLine->floatingTextTemplate = [](engine::GameObject& o) { o.AddComponent<engine::TextMesh>(); };
    }

    // Declared first: the engine's teardown may still log.
    engine::LogCapture log;
    engine::Engine engine;
    game::RouteConfig route;
    game::FinishChecker* finishLine = nullptr;
};

}  // namespace tracktest
