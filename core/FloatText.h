#pragma once
#include <string>

namespace game {

// A float as players and logs read it: at most seven significant digits with trailing zeros
// dropped, so 1.2f × 100 shows as 120 rather than its exact 120.00001.
std::string FloatText(float value);

}  // namespace game
