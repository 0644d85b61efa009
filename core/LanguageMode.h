#pragma once

namespace game {

// Which language the interface speaks: the device's, or one of the two forced.
enum class LanguageMode : int {
    System = 0,
    Russian = 1,
    English = 2,
};

}  // namespace game
