#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Number.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A building the player builds and improves with money, one level at a time from 0 (not built) to
// maxLevel. Each kind stores its level under its own key and overrides Improve to store it.
class Build : public engine::Component {
public:
    static constexpr int DefaultMaxLevel = 3;
    static inline const char* const LevelPrefix = "Level ";
    static inline const char* const ButtonTextChild = "Text";
    static inline const char* const ButtonIconChild = "Icon";
    static constexpr float UsableAlpha = 1.0f;
    static constexpr float UnusableAlpha = 0.5f;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> improveButton;
    engine::Ref<engine::Text> improveButtonLabel;
    engine::Ref<engine::Text> priceText;
    int maxLevel = DefaultMaxLevel;
    // Index = level, 0 .. maxLevel.
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprites;
    // Index = current level, 0 .. maxLevel - 1: the price of the next step.
    std::vector<Number> levelCosts;
    // Index = level; only the current level's object is active.
    std::vector<engine::Ref<engine::GameObject>> levelObjects;
    int level = 0;
    engine::Ref<engine::Image> buildingImage;
    engine::Event<> onLevelUp;

    int GetLevel() const { return level; }
    // Refreshes the level text only.
    void SetLevel(int value);
    engine::Event<>& GetOnLevelUp() { return onLevelUp; }

    void Start() override;
    // One step up: pays, raises the level, refreshes the card, then announces it. Kinds store the
    // new level after calling this.
    virtual void Improve();
    // Shown below the top level; usable while the money covers the next step.
    void RefreshImproveButton();

protected:
    // Reads the stored level; every kind calls it when created.
    void RestoreLevel(const char* key);
    void RefreshLevelText();

private:
    void SetImproveButtonUsable(bool usable, float alpha);
    void RefreshBuildingSprite();
    void RefreshLevelObjects();
    void RefreshButtonTexts();
    bool AtTop() const { return level >= maxLevel; }
};

// The scene's building of kind T, searched once and cached; never creates one.
template <class T>
T* FindBuilding(engine::Ref<T>& cache) {
    if (!cache) cache = engine::Engine::Current().FindObjectOfType<T>();
    return cache.Get();
}

}  // namespace game
