#include "board/ItemDropHandler.h"
#include "boosters/BoosterController.h"
#include "core/UtilitieRestart.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "scenes/WorldKit.h"
#include "track/ArcSin.h"
#include "track/FinishChecker.h"
#include "track/StartController.h"
#include "track/TrackUnitTemplate.h"
#include "track/WayPointsController.h"

namespace game::screens {
namespace {
constexpr engine::Color FloatColor = engine::Color::FromHex(0xFFE98A);
constexpr float FloatFontSize = 40;
constexpr engine::Color FloatShadowColor = ui::palette::Ink;
constexpr engine::Vec3 FloatShadowOffset{0.03f, -0.04f, 0};
constexpr int FinishOrder = 2;
// The amount rises from the infield beside the place column, so that its climb ends under the top
// bar rather than behind it.
constexpr engine::Vec3 FloatStart{0.9f, -1.3f, 0};
constexpr int FloatOrder = 8;
constexpr int BurstCount = 10;
constexpr float BurstLifetime = 0.7f;

// The finish line across the road: its look, the trigger that counts laps, the rising amount and
// the burst of coins. The trigger sits behind the drop zone so that drops onto it reach the track.
void FinishLine(engine::Scene& scene, const RouteConfig& route) {
    const engine::Vec3 at{route.finishPosition.x, route.finishPosition.y, 0};
    world::Sprite(scene, nullptr, "FinishLineLook", "track/finish_line.svg", at, "Background", FinishOrder);
    engine::GameObject* line = scene.CreateObject("FinishLine");
    line->GetTransform().SetPosition({at.x, at.y, 1});
    auto* trigger = line->AddComponent<engine::Collider2D>();
    trigger->isTrigger = true;
    trigger->size = route.finishSize;
    auto* finish = line->AddComponent<FinishChecker>();
    auto* burst = line->CreateChild("FinishParticles")->AddComponent<engine::ParticleBurst>();
    burst->sprite = ui::LoadSprite("track/coin_spark.svg");
    burst->count = BurstCount;
    burst->lifetime = BurstLifetime;
    burst->sortingOrder = FloatOrder;
    finish->finishParticles = burst;
    finish->floatingTextTemplate = [](engine::GameObject& o) {
        o.GetTransform().SetLocalPosition(FloatStart);
        auto* text = o.AddComponent<engine::TextMesh>();
        text->fontSize = FloatFontSize;
        text->bold = true;
        text->color = FloatColor;
        text->sortingOrder = FloatOrder;
        // A dark copy just below keeps the amount readable on grass and road alike.
        engine::GameObject* shadow = o.CreateChild("Shadow");
        shadow->GetTransform().SetLocalPosition(FloatShadowOffset);
        auto* under = shadow->AddComponent<engine::TextMesh>();
        under->fontSize = FloatFontSize;
        under->bold = true;
        under->color = FloatShadowColor;
        under->sortingOrder = FloatOrder - 1;
    };
}

// The drop zone over the whole track area, the column of place markers in the infield and the
// occupancy and income texts.
constexpr engine::Vec3 PlacesAt{0, 5.45f, 0};
constexpr engine::Vec2 TrackZoneCentre{0, 5.60f};
constexpr engine::Vec2 TrackZoneSize{10.8f, 5.4f};
constexpr float PlaceSpacing = 0.20f;
constexpr int PlaceOrder = 2;
constexpr int TrackTextOrder = 3;
constexpr float OccupancyFontSize = 30;
constexpr float IncomeFontSize = 34;
constexpr engine::Vec3 IncomeAt{-2.6f, 5.6f, 0};

engine::TextMesh* TrackText(engine::GameObject* object, float fontSize) {
    auto* text = object->AddComponent<engine::TextMesh>();
    text->fontSize = fontSize;
    text->bold = true;
    text->color = ui::palette::Ink;
    text->sortingOrder = TrackTextOrder;
    return text;
}

void TrackZone(engine::Scene& scene, const GameData& data) {
    engine::GameObject* zone = scene.CreateObject("StartController");
    zone->GetTransform().SetPosition(PlacesAt);
    // Markers come up as the recount allows them.
    for (int i = 0; i < StartController::MaxPlaces; ++i) {
        auto* marker =
            world::Sprite(scene, zone, "Place", "track/place_free.svg", {0, 0, 0}, "Background", PlaceOrder);
        marker->GetGameObject().SetActive(false);
    }
    auto* collider = zone->AddComponent<engine::Collider2D>();
    collider->size = TrackZoneSize;
    collider->offset = TrackZoneCentre - engine::Vec2{PlacesAt.x, PlacesAt.y};
    auto* drop = zone->AddComponent<ItemDropHandler>();
    drop->dropsToTrack = true;
    drop->trackUnitTemplate = TrackUnitTemplate::Make(data.route);
    drop->trackUnitStart = {data.route.start.x, data.route.start.y, 0};
    auto* track = zone->AddComponent<StartController>();
    track->busyPlaceSprite = ui::LoadSprite("track/place_busy.svg");
    track->freePlaceSprite = ui::LoadSprite("track/place_free.svg");
    track->placeSpacing = PlaceSpacing;
    // Every child of the zone is a place, so the text hangs from an anchor of its own at the
    // column's centre.
    engine::GameObject* anchor = scene.CreateObject("OccupancyAnchor");
    anchor->GetTransform().SetPosition(PlacesAt);
    engine::GameObject* occupancy = anchor->CreateChild("OccupancyText");
    track->occupancyText = TrackText(occupancy, OccupancyFontSize);
    engine::GameObject* income = scene.CreateObject("IncomeText");
    income->GetTransform().SetPosition(IncomeAt);
    track->incomeText = TrackText(income, IncomeFontSize);
}

// A boost's badge in the infield: its icon and the child text the controller writes.
engine::GameObject* BoostIndicator(engine::GameObject* canvas, const char* name, ui::Rect r,
                                   const char* badge, const char* icon, const char* textName,
                                   const char* initial, bool shown) {
    engine::GameObject* node = ui::Node(canvas, name, r);
    ui::Picture(node, "Badge", {0, 0, r.w, r.h}, badge);
    ui::Picture(node, "Icon", {4, 6, 48, 48}, icon);
    engine::Text* text = ui::Label(node, textName, {56, 8, r.w - 64, 44}, ui::TextStyle::Small, initial);
    text->color = engine::Color::White();
    text->bold = true;
    node->SetActive(shown);
    return node;
}

void Boosters(engine::Scene& scene, engine::GameObject* canvas) {
    auto* boosters = scene.CreateObject("BoosterController")->AddComponent<BoosterController>();
    boosters->speedBoostIndicator =
        BoostIndicator(canvas, "SpeedBoostIndicator", {710, 1520, 180, 60}, "track/boost_speed_badge.svg",
                       ui::icons::Speed, BoosterController::TimerChildName, "00:00", false);
    boosters->coinBoostIndicator =
        BoostIndicator(canvas, "CoinBoostIndicator", {710, 1400, 180, 60}, "track/boost_coin_badge.svg",
                       ui::icons::Income, BoosterController::TimerChildName, "00:00", false);
    boosters->endlessBoostIndicator =
        BoostIndicator(canvas, "EndlessBoostIndicator", {710, 1460, 180, 60}, "track/boost_endless_badge.svg",
                       ui::icons::Income, BoosterController::PercentChildName, "100%", true);
    boosters->speedBoostIcon = ui::LoadSprite(ui::icons::Speed);
    boosters->coinBoostIcon = ui::LoadSprite(ui::icons::Income);
}

// The developer's arc flight: a coin resting in the infield that space flies across it, bulging
// away from a point above the road's middle.
constexpr engine::Vec3 ArcStart{-3.2f, 5.0f, 0};
constexpr engine::Vec3 ArcEnd{3.2f, 5.0f, 0};
constexpr engine::Vec3 ArcObstacle{0, 6.6f, 0};
constexpr float ArcHeight = 1.5f;

void ArcFlight(engine::Scene& scene) {
    auto place = [&](const char* name, engine::Vec3 at) {
        engine::GameObject* o = scene.CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o;
    };
    auto* look =
        world::Sprite(scene, nullptr, "ArcFlyer", "track/coin_spark.svg", ArcStart, "Default", FloatOrder);
    auto* arc = look->GetGameObject().AddComponent<ArcSin>();
    arc->pointA = place("ArcPointA", ArcStart);
    arc->pointB = place("ArcPointB", ArcEnd);
    arc->obstacle = place("ArcObstacle", ArcObstacle);
    arc->arcHeight = ArcHeight;
}
}  // namespace

void TrackArea(engine::Scene& scene, engine::GameObject* canvas, const GameData& data) {
    world::Sprite(scene, nullptr, "Track", "backgrounds/track.svg", {0, 5.60f, 0}, "Background", 1);
    scene.CreateObject("WayPointsController")->AddComponent<WayPointsController>()->Build(data.route);
    FinishLine(scene, data.route);
    TrackZone(scene, data);
    Boosters(scene, canvas);
    ArcFlight(scene);
    // Reloads the scene as it was last stored; tucked into the infield's corner.
    engine::Button* restart =
        ui::RoundButton(canvas, "Restart", {186, 1575, 70, 70}, ui::palette::Action, "ui/icon_restart.svg");
    restart->GetGameObject().AddComponent<UtilitieRestart>();
}

}  // namespace game::screens
