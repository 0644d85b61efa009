#pragma once
#include "boosters/PaidBoostWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The golden-bonus window: every showing draws one of two offers at even odds and grants it once,
// for a rewarded advert or premium currency, then closes.
class ScreenGoldBoost : public PaidBoostWindow {
public:
    enum class GoldBoostOffer { GoldenBoxes = 0, IncomeBoost = 1 };

    static constexpr int BoxCount = 4;
    // The boxes hold units a little below the best one on the board.
    static constexpr float BoxLevelShare = 0.9f;
    static constexpr float IncomeBoostSeconds = 100;
    // The draw is a roll from 0 to RollCount - 1; from IncomeFromRoll on it is the income boost.
    static constexpr int RollCount = 100;
    static constexpr int IncomeFromRoll = 50;

    engine::Ref<engine::GameObject> boxOfferPanel;
    engine::Ref<engine::GameObject> incomeOfferPanel;
    GoldBoostOffer offer = GoldBoostOffer::GoldenBoxes;

    static GoldBoostOffer OfferForRoll(int roll);
    // The level of the boxes for the highest unit level on the board.
    static int BoxLevel(int maxUnitLevel);

    void Grant() override;
    void RefreshButtons();

    void OnEnable() override;
    void Update() override;

protected:
    bool Selling() const override { return !granted; }

private:
    void DrawOffer();
    void GrantBoxes();

    // Set by the grant, cleared at each showing: one grant per opening.
    bool granted = false;
};

}  // namespace game
