#pragma once
#include <string>

#include "core/Singleton.h"

namespace game {

// The game's identifiers in the two phone stores. Nothing reads them yet; they sit where the
// store-page code will look.
class ReviewManager : public Singleton<ReviewManager> {
public:
    // No listing in the other platform's store yet.
    int _iosID = 0;
    std::string _androidID = DefaultAndroidId;

    static inline const char* const DefaultAndroidId = "com.tomvelo.Brastelmoor";
};

}  // namespace game
