#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// Two buttons that open the maker's pages on a social network and on a microblogging network.
class SocialLink : public engine::Component {
public:
    std::string firstLink = DefaultFirstLink;
    engine::Ref<engine::Button> firstButton;
    std::string secondLink = DefaultSecondLink;
    engine::Ref<engine::Button> secondButton;

    static inline const char* const DefaultFirstLink = "https://example.org/brastelmoor/community";
    static inline const char* const DefaultSecondLink = "https://example.org/brastelmoor/news";

    void OpenFirstLink();
    void OpenSecondLink();

    void Start() override;
};

}  // namespace game
