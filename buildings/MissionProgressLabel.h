#pragma once
#include <string>

namespace game {

// "({0}/{1})" filled with a count and its target, as mission and achievement rows show them.
inline std::string MissionProgressLabel(int count, int target) {
    return "(" + std::to_string(count) + "/" + std::to_string(target) + ")";
}

}  // namespace game
