/*
 * Writes the float into a 32-byte buffer, ample for seven digits, sign, point and exponent.
 */
#include "core/FloatText.h"

#include <array>
#include <cstdio>

namespace game {

std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7g", static_cast<double>(value));
    return buffer.data();
}

}  // namespace game
