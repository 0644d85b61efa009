/*
 * Adds the decoration around the board: the pond with its fish, light and water wash, the radar,
 * the clouds, a flock of birds, and sparkles on two buttons. The builders set up objects,
 * components and clips once, and these carry the motion afterwards; only the water pass computes
 * its movement here, from the time at each call. The main camera and the named buttons must exist
 * beforehand, as the wash or a sparkle is otherwise left out.
 */
#include <cmath>
#include <numbers>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/GroundSpriteRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "scenes/WorldKit.h"
#include "shell/AnimatedProjector.h"
#include "shell/FishMovements.h"
#include "shell/FuncAnim.h"
#include "shell/Highlight.h"
#include "shell/Rotate.h"
#include "shell/SurroundClouds.h"
#include "shell/UnderwaterEffect.h"

namespace game::screens {
namespace {
using engine::Vec2;
using engine::Vec3;

// The pond lies in the infield's lower left, clear of the income text, the arc coin and the places.
// Its ground scenery is centred on the ground's origin, where a bump sends a fish back to.
constexpr Vec2 PondCentre{-1.22f, 4.85f};
// The pond's rectangle in pixels, at 100 to a world unit from the middle of a 1080 by 1920 screen:
// 540 - 122 = 418 and 960 + 485 = 1445 are its centre, and its size is CausticsSize times 100.
// Moving the pond means changing PondCentre and this together.
constexpr ui::Rect PondPixels{323, 1387, 190, 116};
// The pond's layers count upwards, so the fish swim over the water and the light falls over the
// fish.
constexpr int PondOrder = 2;
constexpr int FishOrder = 3;
constexpr int CausticsOrder = 4;
constexpr float FishScale = 0.7f;
constexpr float FishRadius = 0.22f;
constexpr float FishBody = 0.1f;
constexpr Vec3 FishHomes[] = {{-0.3f, 0, 0.04f}, {0.28f, 0, -0.05f}, {0.02f, 0, 0.02f}};
constexpr Vec2 CausticsSize{1.9f, 1.16f};
constexpr float CausticsPerSecond = 5;
constexpr engine::Color CausticsTint{1, 1, 1, 0.8f};

// The water wash: how far and how quickly its two layers sway, in pixels and seconds.
constexpr float WashSway = 3;
constexpr float WashPeriod = 2.5f;

constexpr const char* MainCameraName = "Main Camera";

constexpr Vec2 RadarAt{2.45f, 6.58f};
constexpr int RadarOrder = 2;

constexpr float CloudHeight = 9.0f;
// Offsets from the cloud layer, which itself stands at CloudHeight: the first cloud is at y 9 +
// 0.1 = 9.1.
constexpr Vec3 CloudSpots[] = {{-3.7f, 0.1f, 0}, {0.3f, -0.12f, 0}, {3.9f, 0.18f, 0}};
constexpr int CloudOrder = 2;
constexpr float GodDrift = 1.2f;
constexpr float GodDriftSeconds = 60;

// The flight starts and ends beyond the 5.4 units that a 1080 pixel wide view shows to either side
// of the middle.
constexpr Vec3 BirdsFrom{-6.5f, 8.05f, 0};
constexpr Vec3 BirdsTo{6.5f, 8.2f, 0};
constexpr float BirdsWait = 4;
constexpr float BirdsFlight = 9;
constexpr int BirdsOrder = 9;

constexpr float SparkleSize = 40;
constexpr float SparkleShine = 0.6f;
constexpr float SparkleCycle = 2.8f;
// The buttons whose corner sparkles now and then.
constexpr const char* SparkledButtons[] = {"BuyUnit", "Boosts"};

// One pass of the water shader: the source with the pond's wash laid over it in the depth colour,
// swaying along the pass's offset direction.
std::shared_ptr<const engine::Shader> WaterShader() {
    // Loaded once and captured by value, so the pass shares one sprite over all its calls.
    auto wash = ui::LoadSprite("scenery/water_wash.svg");
    auto pass = [wash](const engine::Material& m, const engine::RenderTexture& source,
                       engine::RenderTexture& destination) {
        // The pass takes over the source's layers and adds one on top, so the washes of successive
        // passes pile up.
        destination.layers = source.layers;
        const auto offsets = m.GetVector(UnderwaterEffect::OffsetsName);
        // Divided by WashPeriod below, this gives one full sway in 2.5 s. With offsets (1, 0), the
        // sine is 1 after 0.625 s and the wash lies 3 pixels to the side.
        const float phase =
            static_cast<float>(engine::Time::TimeSinceStart()) * 2 * std::numbers::pi_v<float>;
        // The y pass sways a radian behind the x pass, so the two layers never move as one.
        const float sway = WashSway * std::sin(phase / WashPeriod + offsets[1]);
        engine::Color tint = m.GetColor(UnderwaterEffect::DepthColorName);
        // The fade value replaces the alpha of the depth colour, so that colour's own alpha has no
        // effect.
        tint.a = m.GetFloat(UnderwaterEffect::ColorFadeName);
        destination.layers.push_back({wash, tint, Vec2{offsets[0], offsets[1]} * sway});
    };
    return std::make_shared<engine::Shader>("Scenery/Underwater",
                                            std::vector<engine::Shader::PassFunction>{pass});
}

// The position is relative to the ground origin, not to the world: a zero position puts the object
// right on its origin.
engine::GameObject* GroundObject(engine::Scene& scene, const std::string& name, const std::string& sprite,
                                 Vec3 at, Vec2 origin, int order) {
    engine::GameObject* o = scene.CreateObject(name);
    o->GetTransform().SetPosition(at);
    auto* look = o->AddComponent<engine::GroundSpriteRenderer>();
    look->sprite = ui::LoadSprite(sprite);
    look->groundOrigin = origin;
    look->sortingLayerName = "Background";
    look->sortingOrder = order;
    return o;
}

void Pond(engine::Scene& scene) {
    world::Sprite(scene, nullptr, "Pond", "scenery/pond.svg", {PondCentre.x, PondCentre.y, 0}, "Background",
                  PondOrder);
    // The pond's collision world is made before the fish that carry colliders.
    scene.CreateObject("PondPhysics")->AddComponent<engine::CollisionWorld>();
    for (Vec3 home : FishHomes) {
        engine::GameObject* fish =
            GroundObject(scene, "Fish", "scenery/fish.svg", home, PondCentre, FishOrder);
        fish->GetTransform().SetLocalScale(FishScale);
        fish->AddComponent<engine::SphereCollider>()->radius = FishBody;
        fish->AddComponent<FishMovements>()->wanderRadius = FishRadius;
    }
    engine::GameObject* light = scene.CreateObject("PondCaustics");
    auto* projector = light->AddComponent<engine::Projector>();
    projector->size = CausticsSize;
    projector->groundOrigin = PondCentre;
    projector->sortingLayerName = "Background";
    projector->sortingOrder = CausticsOrder;
    projector->material.SetColor(engine::Projector::ColorName, CausticsTint);
    auto* film = light->AddComponent<AnimatedProjector>();
    film->framesPerSecond = CausticsPerSecond;
    // The list order is the playing order; at 5 frames a second the four pictures take 0.8 s.
    for (const char* frame : {"scenery/caustics_1.svg", "scenery/caustics_2.svg", "scenery/caustics_3.svg",
                              "scenery/caustics_4.svg"})
        film->frames.push_back(ui::LoadSprite(frame));
}

// The water wash runs as an effect of the main camera, over the pond only.
void Underwater(engine::Scene& scene) {
    engine::GameObject* camera = scene.FindRoot(MainCameraName);
    // Without a main camera only the wash is skipped, and the rest of the scenery is still built.
    if (!camera) return;
    camera->AddComponent<engine::CameraEffects>()->region = {PondPixels.x, PondPixels.y, PondPixels.w,
                                                             PondPixels.h};
    camera->AddComponent<UnderwaterEffect>()->shader = WaterShader();
}

void Radar(engine::Scene& scene) {
    world::Sprite(scene, nullptr, "RadarBase", "scenery/radar_base.svg", {RadarAt.x, RadarAt.y, 0},
                  "Background", RadarOrder);
    // The dish lies at zero on an origin equal to the base's position, so it turns in place above
    // it, one order higher.
    GroundObject(scene, "RadarDish", "scenery/radar_dish.svg", {}, RadarAt, RadarOrder + 1)
        ->AddComponent<Rotate>();
}

void Clouds(engine::Scene& scene) {
    // This object has no picture and is no parent of the clouds. It carries only the slow drift,
    // under the name that SurroundClouds declares.
    engine::GameObject* god = scene.CreateObject(SurroundClouds::GodName);
    auto drift = std::make_shared<engine::AnimationClip>("drift", true);
    // A quarter is 15 s: x goes from 0 to -1.2 at 15 s, to 1.2 at 45 s and back to 0 at 60 s.
    // Equal first and last keys let the loop close without a jump.
    const float q = GodDriftSeconds / 4;
    drift->Add("", engine::AnimatedProperty::LocalPositionX,
               {{0, 0}, {q, -GodDrift}, {3 * q, GodDrift}, {GodDriftSeconds, 0}});
    god->AddComponent<engine::Animator>()->AddState("drift", drift);

    engine::GameObject* layer = scene.CreateObject("Clouds");
    layer->GetTransform().SetPosition({0, CloudHeight, 0});
    for (Vec3 spot : CloudSpots)
        world::Sprite(scene, layer, "Cloud", "scenery/cloud.svg", spot, "Background", CloudOrder);
    layer->AddComponent<SurroundClouds>();
}

// A flock crosses the sky once after the start and then puts itself away.
void Birds(engine::Scene& scene) {
    auto* look =
        world::Sprite(scene, nullptr, "Birds", "scenery/birds.svg", BirdsFrom, "Default", BirdsOrder);
    engine::GameObject* birds = &look->GetGameObject();
    auto fly = std::make_shared<engine::AnimationClip>("fly");
    const float end = BirdsWait + BirdsFlight;
    // Two equal keys hold the flock at its start for 4 s, then it crosses in 9 s and arrives at 13
    // s.
    fly->LocalPosition("", {{0, BirdsFrom}, {BirdsWait, BirdsFrom}, {end, BirdsTo}});
    fly->Event(0, FuncAnim::ShowSelfName);
    // The hide event falls on the last position key, so the flock is put away only after arriving.
    // FuncAnim sits on the same object to take both events.
    fly->Event(end, FuncAnim::HideSelfName);
    birds->AddComponent<engine::Animator>()->AddState("fly", fly);
    birds->AddComponent<FuncAnim>();
}

std::shared_ptr<const engine::AnimationClip> SparkleClip() {
    auto shine = std::make_shared<engine::AnimationClip>("shine", true);
    const float mid = SparkleShine / 2;
    // The star grows until 0.3 s and is gone at 0.6 s. The last key only stretches the loop to 2.8
    // s, which leaves 2.2 s of rest.
    shine->LocalScale(
        "", {{0, {0, 0, 1}}, {mid, {1, 1, 1}}, {SparkleShine, {0, 0, 1}}, {SparkleCycle, {0, 0, 1}}});
    // The turn starts again from 0 with each loop, unseen because the scale is zero by then.
    shine->RotationZ("", {{0, 0}, {SparkleShine, 90}});
    return shine;
}

void Sparkles(engine::GameObject* canvas) {
    auto clip = SparkleClip();
    for (const char* name : SparkledButtons) {
        engine::GameObject* button = canvas->Find(name);
        if (!button) continue;
        // The sparkle is set from the button's own size and hangs a tenth over its top right
        // corner: on the 440 by 100 buy button it starts at (404, 64) and ends 4 beyond each edge.
        const engine::Vec2 size = button->GetComponent<engine::RectTransform>()->sizeDelta;
        engine::Image* sparkle =
            ui::Picture(button, "Sparkle",
                        {size.x - SparkleSize * 0.9f, size.y - SparkleSize * 0.9f, SparkleSize, SparkleSize},
                        "scenery/sparkle.svg");
        // Lets taps on the corner through to the button.
        sparkle->raycastTarget = false;
        engine::GameObject* o = &sparkle->GetGameObject();
        // Starts at zero scale so that no full-size sparkle shows before the clip takes over.
        o->GetTransform().SetLocalScale({0, 0, 1});
        o->AddComponent<engine::Animator>()->AddState("shine", clip);
        o->AddComponent<Highlight>();
    }
}
}  // namespace

// Call it after the canvas has its buttons, since the sparkles are hung on them by name at once
// and not looked for again.
void Scenery(engine::Scene& scene, engine::GameObject* canvas) {
    Pond(scene);
    Underwater(scene);
    Radar(scene);
    Clouds(scene);
    Birds(scene);
    Sparkles(canvas);
}

}  // namespace game::screens
