#pragma once
#include <string>

namespace game {

// One row of the text table: a lookup key and its text in both languages.
struct LocElement {
    std::string key;
    std::string rusText;
    std::string engText;
};

}  // namespace game
