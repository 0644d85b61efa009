/*
 * Puts one language on an interface element in Start: it reads the device's language, lets
 * LocalizationManager choose, and writes the matching text or sprite into the Text or Image of the
 * same object. A later change of language does not reach the element by itself.
 */
#include "core/Localizations.h"

#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void Localizations::SetTexts(const LocElement& element) {
    russianText = element.rusText;
    englishText = element.engText;
}

void Localizations::CheckTexts() const {
    if (russianText.empty() || englishText.empty())
        engine::Log::Error(GetGameObject().Path() + EmptyFieldMessage);
}

void Localizations::Start() {
    systemLanguage = LocalizationManager::SystemLanguage();
    const bool russian =
        LocalizationManager::ChoosesRussian(LocalizationManager::Instance()->languageMode, systemLanguage);
    if (kind == LocalizedKind::Picture)
        ShowPicture(russian);
    else
        ShowCaption(russian);
}

void Localizations::ShowCaption(bool russian) const {
    // This only reports: an empty text is still shown, as a blank caption. Both languages are
    // checked, so a missing English text is logged on a Russian device too.
    CheckTexts();
    if (auto* text = GetComponent<engine::Text>())
        text->text = russian ? russianText : englishText;
    else
        engine::Log::Error(GetGameObject().Path() + " has a localised caption but no text");
}

void Localizations::ShowPicture(bool russian) const {
    if (auto* image = GetComponent<engine::Image>())
        image->sprite = russian ? russianSprite : englishSprite;
    else
        engine::Log::Error(GetGameObject().Path() + " has a localised picture but no image");
}

}  // namespace game
