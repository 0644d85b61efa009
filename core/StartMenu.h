#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// The start scene's menu: play, a web link, and an information panel with its own link. A stored
// flag makes it go on to the game scene at once.
class StartMenu : public engine::Component {
public:
    engine::Ref<engine::Button> playButton;
    std::string gameSceneName;
    engine::Ref<engine::Button> linkButton;
    std::string link;
    engine::Ref<engine::Button> infoButton;
    // Has the child buttons "OK" and "Close".
    engine::Ref<engine::GameObject> infoPanel;
    std::string infoLink;

    static inline const char* const OkButtonName = "OK";
    static inline const char* const CloseButtonName = "Close";

    void Start() override;

    void Play();
    void ShowInfo();
    void OpenInfoLink();
    void HideInfo();
    void OpenLink();

private:
    void Wire(engine::Button* button, void (StartMenu::*handler)());
};

}  // namespace game
