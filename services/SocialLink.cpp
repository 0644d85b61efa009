/*
 * Wires each assigned button to its own link at Start, and both clicks end in Open. The links are
 * read at the click, so a later change of the field takes effect.
 */
#include "services/SocialLink.h"

#include "engine/core/Engine.h"

namespace game {
namespace {
void Open(const std::string& url) {
    engine::Engine::Current().GetPlatform().system->OpenUrl(url);
}
}  // namespace

void SocialLink::OpenFirstLink() {
    Open(firstLink);
}

void SocialLink::OpenSecondLink() {
    Open(secondLink);
}

void SocialLink::Start() {
    if (engine::Button* button = firstButton.Get())
        button->onClick.AddListener(*this, [this] { OpenFirstLink(); });
    if (engine::Button* button = secondButton.Get())
        button->onClick.AddListener(*this, [this] { OpenSecondLink(); });
}

}  // namespace game
