/*
 * Builds a demonstration scene with a tank lapping a track, a row of sample units and a small
 * interface, all animated by one driver component. BuildShowcase creates the driver first, and
 * BuildWorld and BuildInterface then fill its pointers to the objects they make. From then on
 * Start connects the button and the slider, and Update moves the tank, fires the smoke and
 * refreshes the click counter. The driver checks none of its pointers, so both builders must
 * finish before Start runs.
 */
#include "scenes/ShowcaseScene.h"

#include <cmath>
#include <string>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Vec2;

// Half-axes of the tank's elliptical path in world units. The centre height is the same 5.6 at
// which BuildWorld puts the track picture and the click counter.
constexpr float OrbitRadiusX = 3.2f, OrbitRadiusY = 1.2f;
constexpr float OrbitCentreY = 5.6f;
// Seconds between puffs when the space key is not pressed.
constexpr float PuffEvery = 1.5f;
const Color Ink = Color::FromHex(0x23264A);
const Color MoneyGreen = Color::FromHex(0x4DC94A);

// Drives the showcase: a tank laps the track trailing its exhaust, puffs now and then, and the
// interface's button and slider make sounds and move things.
class ShowcaseDriver : public engine::Component {
public:
    // Filled by the scene's builders and not owned here; each must be set before Start and Update
    // run.
    GameObject* tank = nullptr;
    engine::ParticleBurst* puff = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::Animator* toast = nullptr;
    Image* dial = nullptr;
    engine::TextMesh* counter = nullptr;
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;

    void Start() override {
        // Loaded once and captured by the listener, so a click does not load the file again.
        auto coin = engine::AudioClip::Load("sounds/coin.wav");
        button->onClick.AddListener(*this, [this, coin] {
            effects->PlayOneShot(coin);
            toast->SetTrigger("show");
            ++clicks;
        });
        // The listener reports changes made after Start. The slider's initial value is set
        // earlier, while the scene is built, so the dial gets the same 0.3 there by hand.
        slider->onValueChanged.AddListener(*this, [this](float v) { dial->SetFillAmount(v); });
    }

    void Update() override {
        const auto& time = engine::Engine::Current().GetTime();
        // The angle in radians grows by 0.8 a second, so a lap takes 2π / 0.8, about 7.9 seconds.
        float a = static_cast<float>(time.time) * 0.8f;
        tank->GetTransform().SetLocalPosition(
            {std::cos(a) * OrbitRadiusX, OrbitCentreY + std::sin(a) * OrbitRadiusY, 0});
        // 57.2958 turns radians into degrees, and the extra 90 turns the direction from the centre
        // into the direction of travel. At angle 0 the tank is at the right end of the path,
        // moving up, and is turned by 90.
        tank->GetTransform().SetLocalEulerAngles({0, 0, a * 57.2958f + 90});
        sincePuff += time.deltaTime;
        // Space fires a puff at once and also restarts the wait, so the next timed puff comes a
        // full interval later.
        if (sincePuff >= PuffEvery || engine::Engine::Current().GetInput().GetKeyDown(engine::Key::Space)) {
            sincePuff = 0;
            // The puff stays where it was fired and does not follow the tank. Copying the local
            // position works because neither object is given a parent.
            puff->GetTransform().SetLocalPosition(tank->GetTransform().LocalPosition());
            puff->Play();
        }
        counter->text = "Клики: " + std::to_string(clicks);
    }

private:
    float sincePuff = 0;
    int clicks = 0;
};

engine::SpriteRenderer* WorldSprite(engine::Scene& scene, const std::string& name, const std::string& path,
                                    engine::Vec3 at, int order) {
    auto* r = scene.CreateObject(name)->AddComponent<engine::SpriteRenderer>();
    r->sprite = Sprite::Load(path);
    r->sortingOrder = order;
    r->GetTransform().SetLocalPosition(at);
    return r;
}

// Places a child by its rectangle, measured from the parent's bottom-left corner. The pivot is
// moved to the child's own bottom-left corner to match, so r.Min() is where that corner lands.
RectTransform* Place(GameObject* parent, const std::string& name, engine::Rect r) {
    auto* rt = parent->CreateChild(name)->AddComponent<RectTransform>();
    rt->Place({0, 0}, r.Min(), r.Size());
    rt->pivot = {0, 0};
    return rt;
}

Image* AddImage(RectTransform* rt, const std::string& path, Sprite::Border border = Sprite::Border{}) {
    auto* image = rt->GetGameObject().AddComponent<Image>();
    image->sprite = Sprite::Load(path, border);
    // A border makes the picture nine-sliced, so its corners keep their size when the panel is
    // stretched; without one the whole picture is scaled.
    image->type = border.IsZero() ? Image::Type::Simple : Image::Type::Sliced;
    return image;
}

// The label fills its parent and ignores the pointer, so a button beneath it still gets the press.
// The child is named "Text", and the toast's animation finds it by that name.
engine::Text* AddLabel(GameObject* parent, const std::string& text, float size, Color color) {
    auto* rt = parent->CreateChild("Text")->AddComponent<RectTransform>();
    rt->Stretch();
    auto* label = rt->GetGameObject().AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

void BuildWorld(engine::Scene& scene, ShowcaseDriver& driver) {
    // The scenery has its own sorting layer, so its order of 0 does not compete with the cells,
    // which also use 0.
    for (auto [name, path, y] : {std::tuple{"Background", "backgrounds/game_bg.svg", 0.0f},
                                 std::tuple{"Track", "backgrounds/track.svg", 5.6f},
                                 std::tuple{"Board", "backgrounds/board.svg", -1.1f}})
        WorldSprite(scene, name, path, {0, y, 0}, 0)->sortingLayerName = "Background";
    // Five cells from x = -4.4 to 4.4 in steps of 2.2, showing levels 1, 8, 15, 22 and 29, each
    // unit turned 25 degrees further about its vertical axis, from 0 to 100.
    for (int i = 0; i < 5; ++i) {
        float x = -4.4f + 2.2f * static_cast<float>(i);
        int level = 1 + i * 7;
        WorldSprite(scene, "Cell", "board/cell.svg", {x, -0.2f, 0}, 0);
        // File names use two digits, so level 8 becomes unit_08 and level 15 stays unit_15.
        std::string unit =
            std::string("units/unit_") + (level < 10 ? "0" : "") + std::to_string(level) + "_idle1.svg";
        WorldSprite(scene, "Unit", unit, {x, 0.1f, 0}, 3)
            ->GetTransform()
            .SetLocalEulerAngles({0, 25.0f * i, 0});
        // Orders stack the parts: cell 0, unit 3, tank 4, badge 5, number 6, smoke 7. The badge
        // and its number share one position, so the number must have the higher order to be seen.
        WorldSprite(scene, "Badge", "board/level_badge.svg", {x - 0.62f, 0.42f, 0}, 5);
        auto* text = scene.CreateObject("Level")->AddComponent<engine::TextMesh>();
        text->text = std::to_string(level);
        text->fontSize = 34;
        text->bold = true;
        text->sortingOrder = 6;
        text->GetTransform().SetLocalPosition({x - 0.62f, 0.42f, 0});
    }
    // This position lasts until the first Update, which puts the tank on its path.
    auto* tank = WorldSprite(scene, "Tank", "units/unit_12_top.svg", {0, 4, 0}, 4);
    tank->GetTransform().SetLocalScale(0.6f);
    auto* trail = tank->GetGameObject().AddComponent<engine::TrailRenderer>();
    // The tank moves at up to 3.2 * 0.8 = 2.56 units a second, so a trail of 0.6 seconds is about
    // 1.5 units long at most.
    trail->time = 0.6f;
    trail->width = 0.25f;
    trail->color = Color(1, 1, 1, 0.7f);
    driver.tank = &tank->GetGameObject();
    driver.puff = scene.CreateObject("PuffSmoke")->AddComponent<engine::ParticleBurst>();
    driver.puff->sprite = Sprite::Load("board/smoke.svg");
    driver.puff->sortingOrder = 7;
    driver.counter = scene.CreateObject("Clicks")->AddComponent<engine::TextMesh>();
    driver.counter->fontSize = 44;
    driver.counter->bold = true;
    driver.counter->color = Color::FromHex(0xFFE98A);
    driver.counter->GetTransform().SetLocalPosition({0, 5.6f, 0});
}

void BuildInterface(engine::Scene& scene, ShowcaseDriver& driver) {
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = Place(canvas, "Panel", {90, 560, 900, 640});
    AddImage(panel, "ui/panel.svg", {56, 56, 56, 66});
    auto* header = Place(&panel->GetGameObject(), "Header", {60, 560, 780, 120});
    AddImage(header, "ui/panel_header.svg", {56, 56, 40, 50});
    AddLabel(&header->GetGameObject(), "Витрина · Showcase", 56, Color::White());

    auto* play = Place(&panel->GetGameObject(), "Play", {60, 380, 420, 130});
    AddImage(play, "ui/button.svg", {44, 44, 40, 54})->color = MoneyGreen;
    driver.button = play->GetGameObject().AddComponent<engine::Button>();
    AddLabel(&play->GetGameObject(), "Играть", 48, Color::White());

    auto* dialRect = Place(&panel->GetGameObject(), "Dial", {600, 360, 170, 170});
    driver.dial = AddImage(dialRect, "ui/icon_coin.svg");
    driver.dial->type = Image::Type::Filled;
    driver.dial->fillMethod = Image::FillMethod::Radial360;
    // Matches the slider's starting value set below, since the driver links the two only in Start.
    driver.dial->SetFillAmount(0.3f);

    auto* bar = Place(&panel->GetGameObject(), "Loading", {50, 120, 800, 64});
    AddImage(bar, "ui/loading_bar_bg.svg", {32, 32, 32, 32});
    driver.slider = bar->GetGameObject().AddComponent<engine::Slider>();
    auto* fillArea = Place(&bar->GetGameObject(), "Fill Area", {0, 0, 800, 64});
    // Stretching takes over from the rectangle just given, so the area follows the size of the
    // bar.
    fillArea->Stretch();
    auto* fill = Place(&fillArea->GetGameObject(), "Fill", {0, 0, 0, 0});
    fill->Stretch();
    AddImage(fill, "ui/loading_bar_fill.svg", {32, 32, 32, 32})->raycastTarget = false;
    driver.slider->fillRect = fill;
    // Set after fillRect, so the slider already knows which rectangle shows its value.
    driver.slider->SetValue(0.3f);

    auto* toast = Place(canvas, "Toast", {90, 1290, 900, 120});
    AddImage(toast, "ui/toast.svg", {56, 56, 50, 60})->raycastTarget = false;
    AddLabel(&toast->GetGameObject(), "+100 монет!", 40, Color::White());
    auto show = std::make_shared<engine::AnimationClip>("show");
    // The toast rises 40 units to its placed position in 0.2 seconds, holds, and fades out between
    // 1.2 and 1.5. The panel and its text have separate alpha tracks with the same keys, so they
    // fade together.
    show->AnchoredPosition("", {{0, {90, 1250}}, {0.2f, {90, 1290}}, {1.5f, {90, 1290}}})
        .Alpha("", {{0, 0}, {0.2f, 1}, {1.2f, 1}, {1.5f, 0}})
        .Alpha("Text", {{0, 0}, {0.2f, 1}, {1.2f, 1}, {1.5f, 0}});
    auto hidden = std::make_shared<engine::AnimationClip>("hidden");
    hidden->Alpha("", {{0, 0}}).Alpha("Text", {{0, 0}});
    driver.toast = toast->GetGameObject().AddComponent<engine::Animator>();
    // No transition leads back to Hidden, and none is needed to hide the toast, because the Show
    // clip itself ends with both alphas at 0.
    driver.toast->AddState("Hidden", hidden).AddState("Show", show).AddTransition("", "show", "Show");

    auto* logo = Place(canvas, "Logo", {240, 1480, 600, 320});
    AddImage(logo, "ui/logo.svg")->preserveAspect = true;
    auto pulse = std::make_shared<engine::AnimationClip>("pulse", true);
    // The last key equals the first, so the pulse can repeat without a jump; the logo swells by 5
    // percent at its middle.
    pulse->LocalScale("", {{0, {1, 1, 1}}, {0.8f, {1.05f, 1.05f, 1}}, {1.6f, {1, 1, 1}}});
    logo->GetGameObject().AddComponent<engine::Animator>()->AddState("Pulse", pulse);
}

void BuildShowcase(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // The camera stands back along z, because the sprites are placed at z = 0.
    camera->GetTransform().SetLocalPosition({0, 0, -10});
    auto* audio = scene.CreateObject("AudioManager");
    auto* driver = audio->AddComponent<ShowcaseDriver>();
    driver->effects = audio->AddComponent<engine::AudioSource>();
    // Music plays from a source on a child object, so its looping and half volume leave the
    // driver's effects source alone.
    auto* music = audio->CreateChild("BackAudio")->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Load("sounds/music.ogg");
    music->loop = true;
    music->playOnEnable = true;
    music->SetVolume(0.5f);
    BuildWorld(scene, *driver);
    BuildInterface(scene, *driver);
}
}  // namespace

// Hands the engine the builder under the scene's name; nothing is built by this call itself.
void RegisterShowcaseScene(engine::Engine& engine) {
    engine.RegisterScene(ShowcaseSceneName, BuildShowcase);
}

}  // namespace game
