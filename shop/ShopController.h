#pragma once
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "shop/ShopItem.h"

namespace game {

// The unit shop: one row per unit level, the units and improvements tabs, and the currency icons
// that every selling screen shows. It stays active while its screen is hidden, so that the
// quick-buy panel finds its rows from the start.
class ShopController : public Singleton<ShopController> {
public:
    // The improvements tab opens above this player level.
    static constexpr int ImprovementsLockedUpToLevel = 3;
    static inline const char* const TabTextName = "Text";
    static inline const char* const TabLockName = "Lock";
    static inline const char* const OpenLevelSuffix = " 4";

    engine::Ref<engine::Button> unitsTabButton;
    engine::Ref<engine::Button> improvementsTabButton;
    engine::Ref<engine::GameObject> unitsPanel;
    engine::Ref<engine::GameObject> improvementsPanel;
    std::vector<engine::Ref<ShopItem>> items;
    std::shared_ptr<const engine::Sprite> moneyIcon;
    std::shared_ptr<const engine::Sprite> premiumIcon;
    std::shared_ptr<const engine::Sprite> advertIcon;
    int highestOpenedLevel = 0;

    void RefreshItems();
    void RefreshBuyButtons();
    void OpenUnitsTab();
    void OpenImprovementsTab();
    void RefreshImprovementsTabLock();
    // Each time the shop screen is shown: fresh rows, the units tab, the tab lock.
    void OnScreenEnabled();

    void Start() override;

private:
    void RaiseHighestOpenedLevel();
    void ShowRows();
    void MarkSpecialRows();
    void SetRowState(int row, ShopItemState value);
    void RefreshBuyButton(ShopItem& item);
    static bool ImprovementsOpen();
};

}  // namespace game
