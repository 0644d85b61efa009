#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ui {

// A rectangle in reference pixels from the parent rectangle's lower-left corner (the screen's, for
// objects right under a canvas).
struct Rect {
    float x, y, w, h;
};

// The type styles of assets/STYLE.md.
enum class TextStyle { Title, Header, Counter, Button, Body, Small };

// The palette of assets/STYLE.md that scene builders use.
namespace palette {
inline constexpr engine::Color Ink = engine::Color::FromHex(0x23264A);
inline constexpr engine::Color TextMuted = engine::Color::FromHex(0x7A83A6);
inline constexpr engine::Color Header = engine::Color::FromHex(0x3E8EF7);
inline constexpr engine::Color Action = engine::Color::FromHex(0x3E9BFF);
inline constexpr engine::Color Good = engine::Color::FromHex(0x4DC94A);
inline constexpr engine::Color Bad = engine::Color::FromHex(0xFF4D5E);
inline constexpr engine::Color Overlay = engine::Color::FromHex(0x0E143399, true);
}  // namespace palette

// One symbol per meaning, on every button, indicator, window and wheel prize that stands for it.
namespace icons {
inline constexpr const char* Speed = "ui/icon_speed.svg";
inline constexpr const char* Income = "ui/icon_income.svg";
}  // namespace icons

// A full-screen canvas at the root of the scene.
engine::GameObject* CanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
// An empty interface rectangle.
engine::GameObject* Node(engine::GameObject* parent, const std::string& name, Rect r);
// An interface rectangle that fills its parent.
engine::GameObject* FullScreen(engine::GameObject* parent, const std::string& name);
// The whole reference screen, and the part of it under the top bar, which a tab screen dims so that
// the money stays in view.
inline constexpr Rect WholeScreen{0, 0, 1080, 1920};
inline constexpr Rect BelowTopBar{0, 0, 1080, 1790};
// A full-screen window whose "Overlay" dims what lies under the given rectangle.
engine::GameObject* DimmedWindow(engine::GameObject* parent, const std::string& name, Rect dim = WholeScreen);
// A sprite in the rectangle: 9-sliced when the sprite has a border in the style guide.
engine::Image* Picture(engine::GameObject* parent, const std::string& name, Rect r, const std::string& sprite,
                       engine::Color color = engine::Color::White());
// A plain coloured rectangle.
engine::Image* Fill(engine::GameObject* parent, const std::string& name, Rect r, engine::Color color);
// A text in a style; with a key of the text table it shows that row in the scene's language.
engine::Text* Label(engine::GameObject* parent, const std::string& name, Rect r, TextStyle style,
                    const std::string& text, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
engine::Text* LocalizedLabel(engine::GameObject* parent, const std::string& name, Rect r, TextStyle style,
                             const std::string& key,
                             engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
// Gives a label a colour other than its style's, returning it so the call can wrap the label's making.
engine::Text* Tinted(engine::Text* label, engine::Color color = palette::Ink);
// A progress bar: the trough, and over it in the same rectangle the filled image, which it returns.
engine::Image* ProgressBar(engine::GameObject* parent, const std::string& troughName,
                           const std::string& fillName, Rect r);
// The white tintable button of the style guide, with an optional icon (left of a label, or centred).
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                           const std::string& labelKey = "", const std::string& icon = "");
// A round icon button.
engine::Button* RoundButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                            const std::string& icon);
// A window's red round close button, named "Close" unless another name is given.
engine::Button* CloseButton(engine::GameObject* parent, Rect r, const std::string& name = "Close");

// A button that shows a price: the currency icon at its left, the plain text beside it.
engine::Button* PriceButton(engine::GameObject* parent, const std::string& name, Rect r, engine::Color tint,
                            const std::string& icon, const std::string& text);

// Sprites by their path under assets/, with the style guide's 9-slice borders.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);

}  // namespace game::ui
