#pragma once
#include <string>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"

namespace game {

// Toasts: one short message at a time in an animated panel, hidden again after a while of real time.
// Callers pass texts already looked up; a toast asked for while one is up is dropped.
class Notifications : public Singleton<Notifications> {
public:
    // Understands the triggers "show" and "hide"; its child "Text" shows the message.
    engine::Ref<engine::Animator> messagePanel;
    float defaultDuration = 1.7f;
    bool isShowing = false;

    static inline const char* const ShowTrigger = "show";
    static inline const char* const HideTrigger = "hide";
    static inline const char* const TextChildName = "Text";

    void ShowMessage(const std::string& text);
    void ShowMessageFor(const std::string& text, float seconds);
    void HideMessage();
};

}  // namespace game
