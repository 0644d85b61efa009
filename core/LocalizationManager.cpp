/*
 * Picks Russian or English: a forced mode settles it, and the device's language counts only in
 * System mode.
 */
#include "core/LocalizationManager.h"

namespace game {

bool LocalizationManager::ChoosesRussian(LanguageMode mode, const std::string& systemLanguage) {
    switch (mode) {
        case LanguageMode::Russian:
            return true;
        case LanguageMode::English:
            return false;
        case LanguageMode::System:
            break;
    }
    // The match is exact: "ru" gives Russian, while "RU" or "ru-RU" gives English.
    return systemLanguage == RussianLanguageCode;
}

bool LocalizationManager::IsRussian() {
    return ChoosesRussian(Instance()->languageMode, SystemLanguage());
}

std::string LocalizationManager::SystemLanguage() {
    return engine::Engine::Current().GetPlatform().system->Language();
}

}  // namespace game
