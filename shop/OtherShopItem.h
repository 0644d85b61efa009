#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "shop/Improvement.h"
#include "shop/ImprovementView.h"

namespace game {

// The improvements tab: two ladders of permanent upgrades bought step by step for money. It writes
// the current step's fraction where the boosters and the selling panels read it.
class OtherShopItem : public engine::Component {
public:
    // The word of the description texts that the percentage replaces.
    static inline const char* const ValuePlaceholder = "value";

    ImprovementView incomeView;
    ImprovementView discountView;
    std::vector<Improvement> incomeLevels;
    std::vector<Improvement> discountLevels;
    int incomeLevel = 0;
    int discountLevel = 0;

    void RefreshViews();
    static void ShowImprovement(const ImprovementView& view, const std::vector<Improvement>& steps,
                                int bought, const std::string& textKey);
    void BuyIncomeImprovement();
    void BuyDiscountImprovement();

    void Awake() override;
    void Start() override;

private:
    // Pays the next step of a ladder and stores its fraction and the new counter; false when the
    // ladder is complete or the money is short.
    static bool BuyStep(const std::vector<Improvement>& steps, int& bought, const char* fractionKey,
                        const char* counterKey);
};

}  // namespace game
