#pragma once
#include "engine/core/Component.h"

namespace engine {

class DesktopAdverts;
class GameObject;
class Text;

// What the desktop adverts look like: a dark card over the whole game while an advert plays, with a
// countdown and a close button once the advert may be left, and a strip at the bottom while a banner is
// loaded. The card takes every pointer, so the game below gets none. Each frame it pumps its service.
class AdvertScreen : public Component {
public:
    static constexpr const char* ObjectName = "AdvertScreen";
    static constexpr const char* ShowingName = "Showing";
    static constexpr const char* CloseName = "Close";
    static constexpr const char* BannerName = "Banner";
    static constexpr const char* HintName = "Hint";

    // Puts the screen's canvas and parts on object.
    static AdvertScreen* Build(GameObject& object, DesktopAdverts& service);

    void Update() override;

private:
    void Refresh();

    DesktopAdverts* service = nullptr;
    GameObject* showing = nullptr;
    GameObject* closeButton = nullptr;
    GameObject* banner = nullptr;
    Text* bannerTitle = nullptr;
    Text* title = nullptr;
    Text* kind = nullptr;
    Text* countdown = nullptr;
    Text* hint = nullptr;
    Text* closeText = nullptr;
};

}  // namespace engine
