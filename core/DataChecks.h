#pragma once
#include <string>
#include <vector>

#include "core/LocElement.h"
#include "core/Number.h"
#include "engine/math/Vector.h"
#include "engine/storage/DataFile.h"

namespace game {

// Field checks that several designer files share, so that the same fault reads the same everywhere.

std::string NonEmpty(const engine::DataEntry& entry, const char* field);
int AtLeast(const engine::DataEntry& entry, const char* field, int lowest);
// For a value already read, such as an optional field with its fallback.
int AtLeast(const engine::DataEntry& entry, const char* field, int value, int lowest);
int Positive(const engine::DataEntry& entry, const char* field);
// An upper bound for a value that passed its own lower check.
int AtMost(const engine::DataEntry& entry, const char* field, int value, int highest);
double AtMost(const engine::DataEntry& entry, const char* field, double value, double highest);
// A whole number between lowest and highest, both allowed.
int Between(const engine::DataEntry& entry, const char* field, int lowest, int highest);
// A number between lowest and highest, checked before it is narrowed to the float the game keeps,
// so that 1e300 can't pass as infinity.
float FloatBetween(const engine::DataEntry& entry, const char* field, double lowest, double highest);
// A position [x, y] on the screen: what the camera shows of the reference screen.
engine::Vec2 ScreenPoint(const engine::DataEntry& entry, const std::string& field);
// A pair [x, y] of numbers, each between lowest and highest.
engine::Vec2 PairBetween(const engine::DataEntry& entry, const std::string& field, engine::Vec2 lowest,
                         engine::Vec2 highest);
// Half the width and the height of the screen in world units.
engine::Vec2 ScreenHalfSize();

// The most premium currency any price or reward of the designer's may ask or pay.
inline constexpr int MaxPremiumAmount = 100000;

// A key that the text table must hold, so that a misspelt one shows at load and not on screen.
std::string TextKey(const engine::DataEntry& entry, const char* field, const std::vector<LocElement>& texts);
// A price in stored form, refusing one whose value lies beyond the largest stored power; the caller
// words the fault of one that is not above zero.
enum class ZeroAmount { Refused, Allowed };
Number ReadStoredPrice(const engine::DataEntry& price, const std::string& notPositiveFault,
                       ZeroAmount zero = ZeroAmount::Refused);

}  // namespace game
