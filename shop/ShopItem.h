#pragma once
#include <functional>

#include "core/Number.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopItemState.h"

namespace game {

// One row of the unit shop: shows a unit level and sells it the way its state says.
class ShopItem : public engine::Component {
public:
    static inline const char* const IconName = "Icon";
    static inline const char* const SpecBackgroundName = "SpecBackground";
    static inline const char* const SpeedBarPath = "TextSpeed/BarBackground/Bar";
    static inline const char* const ProfitBarPath = "TextProfit/BarBackground/Bar";
    static inline const char* const BuyButtonName = "ButtonBuy";
    static inline const char* const CostTextName = "CostText";
    static inline const char* const CurrencyIconName = "IconCurrency";
    static inline const char* const LockIconName = "IconLock";
    static inline const char* const DiscountBadgeName = "DiscontBackground";
    static inline const char* const DiscountTextName = "Text";
    // A premium row costs this many premium per unit level.
    static constexpr int PremiumPerLevel = 2;

    int level = 0;
    bool viewBound = false;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> levelText;
    Number price;
    engine::Ref<engine::Image> speedBar;
    engine::Ref<engine::Image> profitBar;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::GameObject> lockIcon;
    ShopItemState state = ShopItemState::Locked;
    // Designer-set marker that SetExtraMarkerVisible toggles.
    engine::Ref<engine::GameObject> extraMarker;

    void SetState(ShopItemState value);
    ShopItemState GetState() const { return state; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    void OnBuyClicked();
    void DeliverUnit();
    void BindView();
    void SetExtraMarkerVisible(bool visible);

    // The row's undiscounted current price: the stored one after a first money purchase, else the
    // unit table's base price.
    static Number CurrentPrice(int level);
    // What the player pays for a price once the stored discount applies.
    static Number Discounted(const Number& price);
    // The stored discount as a fraction; one past what a bought step stores reads as none.
    static float StoredDiscount();
    // The level's next price after a money purchase at the given price, stored undiscounted for
    // both selling panels.
    static Number RaiseAndStorePrice(int level, const Number& paid);
    static int PremiumCost(int level) { return PremiumPerLevel * level; }
    // Whether the board has a free slot for a bought unit; says so to the player when it has none.
    static bool BoardHasRoom();
    // Sells one unit of a level in a selling state, for money (then `price`, the undiscounted price
    // paid, rises to the next one), premium or a rewarded advert; `delivered` runs once it is paid.
    // After an advert it runs later, so it must check that its owner still exists.
    static void SellUnit(ShopItemState state, int level, Number& price,
                         const std::function<void()>& delivered);

private:
    void DrawBars();
    void DrawByState();
};

}  // namespace game
