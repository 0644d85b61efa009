#include "buildings/Build.h"

#include "core/AudioManager.h"
#include "core/LocalizationBase.h"
#include "core/SaveManager.h"
#include "core/SoundId.h"
#include "core/TextKeys.h"
#include "track/CoinManager.h"

namespace game {
namespace {
void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

template <class T>
T* ChildComponent(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = parent.Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void Build::SetLevel(int value) {
    level = value;
    RefreshLevelText();
}

// A level past the top (the designer took a level away) stands for the top one.
void Build::RestoreLevel(const char* key) {
    level = SaveManager::GetIntInRange(key, 0, 0, maxLevel, SaveManager::OutOfRange::Nearest);
    RefreshLevelText();
}

void Build::Start() {
    buildingImage = GetComponent<engine::Image>();
    if (improveButton) improveButton->onClick.AddListener(*this, [this] { Improve(); });
    CoinManager::Instance()->GetMoneyChangedEvent().AddListener(*this, [this] { RefreshImproveButton(); });
    RefreshImproveButton();
    RefreshBuildingSprite();
    RefreshLevelObjects();
    RefreshButtonTexts();
}

// The button is hidden at the top level, so a call there is no step; nothing is paid or raised. A
// short balance refuses the step silently, as the greyed button does.
void Build::Improve() {
    if (AtTop()) return;
    if (!CoinManager::Instance()->SpendMoney(levelCosts[level])) return;
    AudioManager::Instance()->PlaySound(SoundId::Drive);
    ++level;
    RefreshLevelText();
    RefreshImproveButton();
    RefreshBuildingSprite();
    RefreshLevelObjects();
    RefreshButtonTexts();
    onLevelUp.Invoke();
}

void Build::RefreshLevelText() {
    if (levelText) levelText->text = level == 0 ? std::string() : LevelPrefix + std::to_string(level);
}

void Build::RefreshImproveButton() {
    if (!improveButton) return;
    improveButton->GetGameObject().SetActive(!AtTop());
    if (AtTop()) return;
    const bool usable = levelCosts[level] <= CoinManager::Instance()->GetMoney();
    SetImproveButtonUsable(usable, usable ? UsableAlpha : UnusableAlpha);
}

// Colours are touched only when usability flips: money changes on every lap.
void Build::SetImproveButtonUsable(bool usable, float alpha) {
    if (improveButton->IsInteractable() == usable) return;
    improveButton->SetInteractable(usable);
    engine::GameObject& button = improveButton->GetGameObject();
    SetAlpha(button.GetComponent<engine::Image>(), alpha);
    SetAlpha(ChildComponent<engine::Text>(button, ButtonTextChild), alpha);
    SetAlpha(ChildComponent<engine::Image>(button, ButtonIconChild), alpha);
    SetAlpha(priceText.Get(), alpha);
}

void Build::RefreshBuildingSprite() {
    if (buildingImage && level < static_cast<int>(levelSprites.size()))
        buildingImage->sprite = levelSprites[level];
}

void Build::RefreshLevelObjects() {
    for (const auto& object : levelObjects)
        if (object) object->SetActive(false);
    if (level < static_cast<int>(levelObjects.size()) && levelObjects[level])
        levelObjects[level]->SetActive(true);
}

void Build::RefreshButtonTexts() {
    if (AtTop()) return;
    if (improveButtonLabel)
        improveButtonLabel->text = LocalizationBase::GetText(level == 0 ? texts::Build : texts::Improve);
    if (priceText) priceText->text = levelCosts[level].ToString();
}

}  // namespace game
