#pragma once
#include <string>
#include <vector>

#include "core/LocElement.h"
#include "core/Number.h"
#include "engine/DataFile.h"

namespace game {

// Field checks that several designer files share, so that the same fault reads the same everywhere.

std::string NonEmpty(const engine::DataEntry& entry, const char* field);
int AtLeast(const engine::DataEntry& entry, const char* field, int lowest);
// For a value already read, such as an optional field with its fallback.
int AtLeast(const engine::DataEntry& entry, const char* field, int value, int lowest);
int Positive(const engine::DataEntry& entry, const char* field);
// A key that the text table must hold, so that a misspelt one shows at load and not on screen.
std::string TextKey(const engine::DataEntry& entry, const char* field, const std::vector<LocElement>& texts);
// A price in stored form; the caller words the fault of one that is not above zero.
Number ReadStoredPrice(const engine::DataEntry& price, const std::string& notPositiveFault);

}  // namespace game
