/*
 * Shows the star prompt unless a rating is already stored, and carries the choice from the stars
 * to the confirm button. Start gathers the child objects and adds the listeners; a star click sets
 * selectedStars and recolours the row, and Confirm acts on that count.
 */
#include "services/Rate.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace game {

std::string Rate::ViewKey() {
    return SaveManager::GetKeyPrefix() + keys::IsView;
}

bool Rate::WasRated() {
    return engine::Engine::Current().Store().GetInt(ViewKey(), 0) != 0;
}

void Rate::Start() {
    if (WasRated()) {
        GetGameObject().SetActive(false);
        return;
    }
    // Must come before the lines below, which use the stars, the animator and the confirm button
    // it fills in.
    Collect();
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Button* star = stars[i].Get();
        star->onClick.RemoveAllListeners();
        star->onClick.AddListener(*this, [this, i] { SelectStars(static_cast<int>(i)); });
    }
    animator->SetTrigger(ShowTrigger);
    confirmButton->onClick.AddListener(*this, [this] { Confirm(); });
}

void Rate::Collect() {
    engine::GameObject& self = GetGameObject();
    confirmButton = self.GetChild(ConfirmChildIndex)->GetComponent<engine::Button>();
    animator = GetComponent<engine::Animator>();
    starsParent = self.GetChild(StarsChildIndex);
    for (const auto& child : starsParent->Children())
        stars.emplace_back(child->GetComponent<engine::Button>());
}

void Rate::ColourStar(size_t index, engine::Color color) {
    if (auto* image = stars[index]->GetComponent<engine::Image>()) image->color = color;
}

void Rate::ClearStars() {
    for (size_t i = 0; i < stars.size(); ++i) ColourStar(i, engine::Color::Black());
}

void Rate::SelectStars(int index) {
    // The index counts from 0, the rating from 1: index 3 gives 4, which is above 3 and opens the
    // store, while index 2 gives 3 and only closes the prompt.
    selectedStars = index + 1;
    ClearStars();
    confirmButton->SetInteractable(true);
    for (size_t i = 0; i <= static_cast<size_t>(index) && i < stars.size(); ++i)
        ColourStar(i, engine::Color::White());
}

void Rate::Confirm() {
    // A second tap while the prompt is leaving must not open the store twice.
    confirmButton->SetInteractable(false);
    if (selectedStars > StoreRatingAbove) {
        // Only this branch stores the mark, so after a lower rating the prompt returns at the next
        // Start.
        engine::Engine::Current().Store().SetInt(ViewKey(), Rated);
        engine::Engine::Current().GetPlatform().system->OpenUrl(storeUrl);
    }
    animator->SetTrigger(HideTrigger);
}

}  // namespace game
