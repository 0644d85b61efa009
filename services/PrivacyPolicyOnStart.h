#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The privacy notice: shown at every start of its scene until the player accepts it; declining quits.
// It holds nothing else back.
class PrivacyPolicyOnStart : public engine::Component {
public:
    std::string policyUrl;
    engine::Ref<engine::GameObject> noticePanel;
    engine::Ref<engine::Button> policyButton;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> declineButton;

    static constexpr int Accepted = 1;

    void OpenPolicy();
    void Accept();
    void Decline();

    void Awake() override;
};

}  // namespace game
