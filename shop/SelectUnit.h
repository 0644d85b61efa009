#pragma once
#include <vector>

#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopItemState.h"

namespace game {

class ShopController;
class ShopItem;

// The quick-buy panel on the board screen: one selected unit level, its price, a buy button that
// puts the unit straight into the first free slot, and a list of the reached levels to choose from.
// It also owns the event raised after every unit bought here or in the unit shop.
class SelectUnit : public Singleton<SelectUnit> {
public:
    static inline const char* const ShowTrigger = "show";
    static inline const char* const HideTrigger = "hide";
    static inline const char* const EntryIconName = "Icon";
    static inline const char* const EntryLevelTextPath = "BackgroundNumSpec/Text";
    static inline const char* const EntryCostName = "Cost";
    static inline const char* const EntryCurrencyName = "IconMoney";
    static inline const char* const EntryHighlightName = "SelectBackground";

    engine::Ref<engine::Animator> panelAnimation;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    bool listShown = false;
    // Index = unit level.
    std::vector<engine::Ref<engine::GameObject>> entries;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> selectedIcon;
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<engine::Text> priceText;
    Number price;
    int selectedLevel = 0;
    // The unit shop whose row states and icons the panel uses; the scene's one, open or closed, when
    // not set.
    engine::Ref<ShopController> shop;
    engine::Event<> unitBought;

    engine::Event<>& GetUnitBoughtEvent() { return unitBought; }
    void SelectLevel(int level);
    void RefreshSelectedPrice();
    void BuySelected();
    void DeliverSelected();
    void TogglePanel();
    void RefreshList();
    void HighlightChoice(int level);
    void ChooseLevel(int level);

    void Awake() override;
    void Start() override;
    // The buy button is usable exactly while the selected row's price can be paid.
    void Update() override;

private:
    ShopController* Shop();
    // The shop's row of a level, or null when the shop has none.
    ShopItem* Row(int level);
    void ShowPrice(int level);
    void BindEntry(int level);
    void DrawEntry(int level);
    bool CanPay(ShopItemState state) const;
};

}  // namespace game
