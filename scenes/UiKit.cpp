/*
 * Creates the pieces from which the screens are assembled. Node makes a placed rectangle, Picture,
 * Fill and Label put a graphic or text on one, and the buttons and the progress bar are composed
 * of those. Sizes, weights and colours of text come from one style table, and slice borders from
 * another keyed by sprite path. The builders return the object or component they made, so that
 * callers can adjust it afterwards.
 */
#include "scenes/UiKit.h"

#include <map>

#include "core/LocalizationBase.h"
#include "core/Localizations.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/ParentButtonEffect.h"

namespace game::ui {
namespace {
struct StyleSpec {
    float size;
    bool bold;
    engine::Color color;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new TextStyle needs a row here, because at() throws for a missing one.
const StyleSpec& Spec(TextStyle style) {
    static const std::map<TextStyle, StyleSpec> specs = {
        {TextStyle::Title, {96, true, engine::Color::White()}},
        {TextStyle::Header, {64, true, engine::Color::White()}},
        {TextStyle::Counter, {44, true, engine::Color::White()}},
        {TextStyle::Button, {48, true, engine::Color::White()}},
        {TextStyle::Body, {40, false, palette::Ink}},
        {TextStyle::Small, {30, false, palette::TextMuted}},
    };
    return specs.at(style);
}

// 9-slice borders (left, right, top, bottom) of the sliceable sprites.
const std::map<std::string, engine::Sprite::Border>& Borders() {
    // Keys must match the path passed to Picture exactly. A sprite without an entry is loaded
    // without borders and stretched as a whole, corners included.
    static const std::map<std::string, engine::Sprite::Border> borders = {
        {"ui/panel.svg", {56, 56, 56, 66}},          {"ui/panel_header.svg", {56, 56, 40, 50}},
        {"ui/panel_inset.svg", {36, 36, 36, 36}},    {"ui/button.svg", {44, 44, 40, 54}},
        {"ui/counter.svg", {36, 36, 36, 36}},        {"ui/toast.svg", {60, 60, 56, 64}},
        {"ui/bar_bg.svg", {22, 22, 22, 22}},         {"ui/bar_fill.svg", {22, 22, 22, 22}},
        {"ui/loading_bar_bg.svg", {32, 32, 32, 32}}, {"ui/loading_bar_fill.svg", {32, 32, 32, 32}},
        {"ui/strip.svg", {56, 56, 40, 50}},          {"ui/navbar.svg", {0, 0, 40, 0}},
    };
    return borders;
}

// An icon on a button: centred when alone, at the left third next to a label.
constexpr float IconShare = 0.7f;
}  // namespace

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
    auto it = Borders().find(path);
    return it == Borders().end() ? engine::Sprite::Load(path) : engine::Sprite::Load(path, it->second);
}

// Makes a separate top-level canvas. The order decides what covers what: the transition at 50 is
// drawn over the toasts at 20.
engine::GameObject* CanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject* root = scene.CreateObject(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<engine::RectTransform>()->Stretch();
    return root;
}

// A Rect gives the lower left corner and the size, measured from the parent's lower left corner,
// while Place takes the centre. {290, 620, 500, 170} is therefore centred at (540, 705).
engine::GameObject* Node(engine::GameObject* parent, const std::string& name, Rect r) {
    engine::GameObject* o = parent->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Place({0, 0}, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, {r.w, r.h});
    return o;
}

engine::GameObject* FullScreen(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent->CreateChild(name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

// The dim is added first, so that content added later is drawn over it. PopOnOpen fades this child
// by the name "Overlay" up to the same alpha as the palette colour used here; the "Content" child
// it scales is left to the caller.
engine::GameObject* DimmedWindow(engine::GameObject* parent, const std::string& name, Rect dim) {
    engine::GameObject* window = FullScreen(parent, name);
    Fill(window, "Overlay", dim, palette::Overlay);
    return window;
}

engine::Image* Picture(engine::GameObject* parent, const std::string& name, Rect r, const std::string& sprite,
                       engine::Color color) {
    auto* image = Node(parent, name, r)->AddComponent<engine::Image>();
    image->sprite = LoadSprite(sprite);
    // The same table that gave LoadSprite the borders picks the draw type, so a sprite is sliced
    // exactly when it has an entry.
    image->type = Borders().count(sprite) ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
    image->color = color;
    return image;
}

engine::Image* Fill(engine::GameObject* parent, const std::string& name, Rect r, engine::Color color) {
    auto* image = Node(parent, name, r)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, Rect r, TextStyle style,
                    const std::string& text, engine::TextAnchor anchor) {
    auto* label = Node(parent, name, r)->AddComponent<engine::Text>();
    const StyleSpec& spec = Spec(style);
    label->text = text;
    // This is the largest size the text gets, since fitting below can only reduce it.
    label->fontSize = spec.size;
    label->bold = spec.bold;
    label->color = spec.color;
    label->alignment = anchor;
    // Russian and English texts differ in length: a line too long for its box is drawn smaller.
    label->shrinkToFit = true;
    label->raycastTarget = false;
    return label;
}

engine::Text* LocalizedLabel(engine::GameObject* parent, const std::string& name, Rect r, TextStyle style,
                             const std::string& key, engine::TextAnchor anchor) {
    engine::Text* label = Label(parent, name, r, style, "", anchor);
    auto* loc = label->GetGameObject().AddComponent<Localizations>();
    // A key with no row is not an error: the label is still returned, but its Localizations
    // component gets no texts. With a row, the English text is shown at first.
    if (const LocElement* row = LocalizationBase::Find(key)) {
        loc->SetTexts(*row);
        label->text = row->engText;
    }
    return label;
}

// Returns the label it was given, so that a colour can be changed inside a larger expression.
engine::Text* Tinted(engine::Text* label, engine::Color color) {
    label->color = color;
    return label;
}

engine::Image* ProgressBar(engine::GameObject* parent, const std::string& troughName,
                           const std::string& fillName, Rect r) {
    Picture(parent, troughName, r, "ui/bar_bg.svg");
    engine::Image* fill = Picture(parent, fillName, r, "ui/bar_fill.svg");
    // Picture has just chosen Sliced, because the fill sprite has borders. Filled must be set
    // after that, so that SetFillAmount on the returned image shows as progress. The trough has
    // the same rectangle and goes first, to lie underneath.
    fill->type = engine::Image::Type::Filled;
    return fill;
}

// Key and icon are each optional. With both, a square as wide as the button is high is kept for
// the icon and the label takes the rest, so the button must be wider than it is high.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                           const std::string& labelKey, const std::string& icon) {
    engine::Image* face = Picture(parent, name, r, "ui/button.svg", tint);
    engine::GameObject* o = &face->GetGameObject();
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    float iconSize = r.h * IconShare;
    bool both = !icon.empty() && !labelKey.empty();
    if (!icon.empty()) {
        // For a 500 by 170 button the icon is 119 wide. Next to a label it starts at 85 - 59.5 +
        // 10 = 35.5 and the label at 170; alone it starts at 190.5.
        float x = both ? r.h * 0.5f - iconSize * 0.5f + 10 : (r.w - iconSize) * 0.5f;
        engine::Image* image = Picture(o, "Icon", {x, (r.h - iconSize) * 0.5f + 6, iconSize, iconSize}, icon);
        // The icon lies over the face, which is the button's target graphic, so it must not take
        // the pointer hits meant for it.
        image->raycastTarget = false;
        image->GetGameObject().AddComponent<ParentButtonEffect>();
    }
    if (!labelKey.empty()) {
        float left = both ? r.h : 0;
        LocalizedLabel(o, "Text", {left, 6, r.w - left, r.h}, TextStyle::Button, labelKey)
            ->GetGameObject()
            .AddComponent<ParentButtonEffect>();
    }
    return button;
}

engine::Button* RoundButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                            const std::string& icon) {
    engine::Image* face = Picture(parent, name, r, "ui/round_button.svg", tint);
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The icon is sized by the width alone, and the face has no slice borders, so the rectangle
    // should be square. At 120 the icon is 79.2 wide and starts 20.4 from the left.
    float s = r.w * 0.66f;
    engine::Image* image =
        Picture(&face->GetGameObject(), "Icon", {(r.w - s) * 0.5f, (r.h - s) * 0.5f + 3, s, s}, icon);
    image->raycastTarget = false;
    image->GetGameObject().AddComponent<ParentButtonEffect>();
    return button;
}

engine::Button* CloseButton(engine::GameObject* parent, Rect r, const std::string& name) {
    return RoundButton(parent, name, r, palette::Bad, "ui/icon_close.svg");
}

engine::Button* PriceButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                            const std::string& icon, const std::string& text) {
    constexpr float Inset = 40, Gap = 14;
    // Only the face comes from MakeButton; icon and text are added below with a layout of their
    // own. The text is shown as given, through Label, and is not looked up as a localization key.
    engine::Button* button = MakeButton(parent, name, r, tint);
    engine::GameObject* o = &button->GetGameObject();
    const float size = r.h * IconShare;
    engine::Image* image = Picture(o, "Icon", {Inset, (r.h - size) * 0.5f, size, size}, icon);
    image->raycastTarget = false;
    image->GetGameObject().AddComponent<ParentButtonEffect>();
    // The text follows the icon directly instead of being centred in the rest. On a button 100
    // high the icon is 70 wide and the text starts at 40 + 70 + 14 = 124.
    const float left = Inset + size + Gap;
    Label(o, "Text", {left, 0, r.w - left, r.h}, TextStyle::Button, text, engine::TextAnchor::MiddleLeft)
        ->GetGameObject()
        .AddComponent<ParentButtonEffect>();
    return button;
}

}  // namespace game::ui
