/*
 * Extends the board scene with a working track zone for tests that send units driving. The
 * constructor loads the route from the game's data, OpenWithTrack() notes the marker count and
 * opens the board, and BuildMore() then creates the track objects during that opening. The
 * waypoints, the unit template and the unit's start all come from the same route, so what a test
 * reads from it matches where units drive.
 */
#pragma once
#include <gtest/gtest.h>

#include "board/ItemDropHandler.h"
#include "boosters/BoosterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/board/BoardFixture.h"
#include "track/RouteConfig.h"
#include "track/StartController.h"
#include "track/TrackUnitTemplate.h"
#include "track/WayPointsController.h"

namespace boardtest {

// The board of BoardFixture with the track beside it: the route, the boosters and the track zone
// (place markers, both texts and the drop handler that sends units driving), built the way the game
// screen builds them.
class TrackZoneFixture : public BoardFixture {
protected:
    static constexpr int PlaceMarkers = 10;
    static constexpr float Spacing = 0.2f;
    static constexpr engine::Vec3 ZoneAt{0, 4, 0};

    TrackZoneFixture() : route(game::RouteConfig::Load(game::DataFolder())) {}

    // The count has to be set before Open(), since BuildMore() reads it while the scene is being
    // built.
    void OpenWithTrack(int slotCount, int markers = PlaceMarkers) {
        markerCount = markers;
        Open(slotCount);
    }
    engine::Vec2 ZoneScreen() { return engine::Camera::Main()->WorldToScreenPoint(ZoneAt); }
    game::BoosterController& Boosters() { return *game::BoosterController::Instance(); }
    game::StartController& Track() { return *track; }
    // An index past the last marker throws from at() and fails the test instead of reading beyond
    // the list.
    const engine::Sprite* PlaceSprite(size_t i) {
        return track->places.at(i)->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }

    void BuildMore(engine::Scene& s) override {
        s.CreateObject("Boosters")->AddComponent<game::BoosterController>();
        s.CreateObject("WayPoints")->AddComponent<game::WayPointsController>()->Build(route);
        zone = s.CreateObject("StartController");
        zone->GetTransform().SetPosition(ZoneAt);
        for (int i = 0; i < markerCount; ++i) {
            engine::GameObject* place = zone->CreateChild("Place");
            place->AddComponent<engine::SpriteRenderer>();
            // Markers begin hidden, so one that shows later was switched on by the track's own
            // code.
            place->SetActive(false);
        }
        zone->AddComponent<engine::Collider2D>()->size = {6, 3};
        drop = zone->AddComponent<game::ItemDropHandler>();
        drop->dropsToTrack = true;
        drop->trackUnitTemplate = game::TrackUnitTemplate::Make(route);
        // Units enter at z 0 on the route's start point, the position that tests measure their
        // distance from.
        drop->trackUnitStart = {route.start.x, route.start.y, 0};
        track = zone->AddComponent<game::StartController>();
        track->busyPlaceSprite = engine::Sprite::Load("track/place_busy.svg");
        track->freePlaceSprite = engine::Sprite::Load("track/place_free.svg");
        track->placeSpacing = Spacing;
        track->occupancyText = s.CreateObject("Occupancy")->AddComponent<engine::TextMesh>();
        track->incomeText = s.CreateObject("Income")->AddComponent<engine::TextMesh>();
    }

    game::RouteConfig route;
    int markerCount = PlaceMarkers;
    // These three stay null until BuildMore() has run and point to objects that the scene owns, so
    // use them only after OpenWithTrack().
    engine::GameObject* zone = nullptr;
    game::ItemDropHandler* drop = nullptr;
    game::StartController* track = nullptr;
};

}  // namespace boardtest
