#pragma once
#include <string>

#include "core/LanguageMode.h"
#include "core/Singleton.h"

namespace game {

// Holds the scene's language mode (designer-set, never changed by code, not stored) and the rule that
// turns it and the device's language into Russian or English.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    LanguageMode languageMode = LanguageMode::System;

    // The code the platform gives for a device set to Russian.
    static inline const char* const RussianLanguageCode = "ru";

    // Russian when forced, or when following a device set to Russian; English otherwise.
    static bool ChoosesRussian(LanguageMode mode, const std::string& systemLanguage);
    // The rule for the scene's mode and the device's language as it is now.
    static bool IsRussian();
    static std::string SystemLanguage();
};

}  // namespace game
