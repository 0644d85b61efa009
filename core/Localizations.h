#pragma once
#include <memory>
#include <string>

#include "core/LocElement.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

// What a localised element shows: a text object's caption or an image object's picture.
enum class LocalizedKind : int {
    Caption = 0,
    Picture = 1,
};

// A fixed caption or picture of the interface that carries both languages itself and shows one of
// them when the scene starts, by the scene's language mode and the device's language.
class Localizations : public engine::Component {
public:
    // Recorded when the scene starts.
    std::string systemLanguage;
    LocalizedKind kind = LocalizedKind::Caption;
    std::string russianText;
    std::string englishText;
    std::shared_ptr<const engine::Sprite> russianSprite;
    std::shared_ptr<const engine::Sprite> englishSprite;

    // Follows the object's path in the log when a caption lacks a text.
    static inline const char* const EmptyFieldMessage = " - Пустое поле локализации";

    // Both texts of a row of the text table, so that fixed captions come from the same table.
    void SetTexts(const LocElement& element);
    // Logs an error naming the object when either text is empty.
    void CheckTexts() const;

    void Start() override;

private:
    void ShowCaption(bool russian) const;
    void ShowPicture(bool russian) const;
};

}  // namespace game
