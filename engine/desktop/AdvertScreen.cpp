/*
 * Builds the advert overlay from UI objects and keeps it in step with DesktopAdverts. Build
 * creates the parts, stores pointers to those that change and does a first refresh. After that,
 * each Update pumps the service and copies its state into the parts; the close button calls back
 * into the service, and the next refresh shows the result. The screen itself holds no advert
 * state.
 */
#include "engine/desktop/AdvertScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Above every canvas of the game.
constexpr int ScreenOrder = 1000;
constexpr Color Dim = Color::FromHex(0x0E1433F0, true);
constexpr Color Card = Color::FromHex(0x23264A);
constexpr Color Muted = Color::FromHex(0xB9C0DE);
constexpr Color CloseTint = Color::FromHex(0xFF4D5E);
constexpr Color VideoTint = Color::FromHex(0x3A4170);
constexpr Color BannerTint = Color::FromHex(0x3A4170);

// A corner and a size, in the space of the parent. CardBox is centred on the 1080 by 1920 screen:
// 90 + 900 + 90 across and 410 + 1100 + 410 up. VideoBox is laid out inside the card, with 60 left
// on either side of its 780.
struct Box {
    float x, y, w, h;
};
constexpr Box CardBox{90, 410, 900, 1100};
constexpr Box TitleBox{0, 900, 900, 120};
constexpr Box KindBox{0, 800, 900, 80};
constexpr Box VideoBox{60, 250, 780, 520};
constexpr Box HintBox{20, 20, 740, 70};
constexpr Box CloseBox{200, 70, 500, 130};
constexpr Box BannerBox{0, 0, 1080, 150};

GameObject* Node(GameObject& parent, const std::string& name, Box b) {
    GameObject* o = parent.CreateChild(name);
    // Place is given the centre, so half the size is added to the corner: CardBox becomes (540,
    // 960).
    o->AddComponent<RectTransform>()->Place({0, 0}, {b.x + b.w * 0.5f, b.y + b.h * 0.5f}, {b.w, b.h});
    return o;
}

Image* Fill(GameObject& parent, const std::string& name, Box b, Color color) {
    auto* image = Node(parent, name, b)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(GameObject& parent, const std::string& name, Box b, float size, bool bold, Color color,
            const std::string& text = "") {
    auto* label = Node(parent, name, b)->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = bold;
    label->color = color;
    // Labels take no pointer hits, so a press on the close caption is left to the button's image
    // behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdvertScreen* AdvertScreen::Build(GameObject& object, DesktopAdverts& service) {
    object.AddComponent<Canvas>()->sortingOrder = ScreenOrder;
    object.AddComponent<RectTransform>()->Stretch();
    auto* screen = object.AddComponent<AdvertScreen>();
    // Update and Refresh use the service without a null check, so a screen has to be made through
    // Build.
    screen->service = &service;

    // Before the showing, so that a full-screen advert covers the banner too.
    GameObject& banner = Fill(object, BannerName, BannerBox, BannerTint)->GetGameObject();
    screen->bannerTitle = Label(banner, "Text", {0, 0, BannerBox.w, BannerBox.h}, 40, true, Muted);

    GameObject* showing = object.CreateChild(ShowingName);
    showing->AddComponent<RectTransform>()->Stretch();
    showing->AddComponent<Image>()->color = Dim;
    GameObject& card = Fill(*showing, "Card", CardBox, Card)->GetGameObject();
    screen->title = Label(card, "Title", TitleBox, 64, true, Color::White());
    screen->kind = Label(card, "Kind", KindBox, 40, false, Muted);
    GameObject& video = Fill(card, "Video", VideoBox, VideoTint)->GetGameObject();
    screen->countdown = Label(video, "Countdown", {0, 0, VideoBox.w, VideoBox.h}, 160, true, Color::White());
    screen->hint = Label(video, HintName, HintBox, 34, false, Muted);
    // The game's texts may run longer in one language than in another.
    for (Text* line : {screen->title, screen->kind, screen->hint}) line->shrinkToFit = true;
    Image* close = Fill(card, CloseName, CloseBox, CloseTint);
    auto* button = close->GetGameObject().AddComponent<Button>();
    button->targetGraphic = close;
    // The lambda refers to the caller's service object, which must therefore outlive the button.
    button->onClick.AddListener(*screen, [&service] { service.Close(); });
    screen->closeText =
        Label(close->GetGameObject(), "Text", {0, 0, CloseBox.w, CloseBox.h}, 48, true, Color::White());

    screen->showing = showing;
    screen->closeButton = &close->GetGameObject();
    screen->banner = &banner;
    // Has to come after all the pointers above are set, as Refresh uses them unchecked. It also
    // sets the right visibility before the first Update.
    screen->Refresh();
    return screen;
}

void AdvertScreen::Update() {
    // Unscaled time keeps the countdown going while the game's time scale is 0. Pumping first lets
    // the refresh show this frame's state.
    service->Pump(Time::UnscaledDeltaTime());
    Refresh();
}

// The texts may come after the screen is built, so they are read at every refresh.
void AdvertScreen::Refresh() {
    // Only the child is switched, so the object that carries this component is not deactivated
    // along with the advert.
    showing->SetActive(service->IsShowing());
    banner->SetActive(service->BannerVisible());
    const AdvertTexts& texts = service->texts;
    bannerTitle->text = texts.title;
    // The banner is independent of a playing advert, so its part is done before this return. The
    // card's texts can stay stale while it is hidden, since they are set again on the next refresh
    // with an advert.
    if (!service->IsShowing()) return;
    const bool rewarded = service->ShowingKind() == AdvertKind::Rewarded;
    title->text = texts.title;
    kind->text = rewarded ? texts.rewarded : texts.interstitial;
    hint->text = rewarded ? texts.rewardHint : "";
    closeText->text = texts.close;
    // Rounded up so that the number never reads 0 while time remains: 4.2 seconds show as 5 and
    // 0.3 as 1. At zero the text is emptied.
    const int left = static_cast<int>(std::ceil(service->SecondsLeft()));
    countdown->text = left > 0 ? std::to_string(left) : "";
    closeButton->SetActive(service->CanClose());
}

}  // namespace engine
