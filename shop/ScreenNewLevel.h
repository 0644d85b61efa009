#pragma once
#include <string>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The window that celebrates a new player level. Its rewards are granted the moment it is shown:
// half an hour of the board's income, a reward box one level below the best unit on the board, and
// premium currency on every premiumStep-th level.
class ScreenNewLevel : public Singleton<ScreenNewLevel> {
public:
    static inline const char* const TextChildName = "Text";
    static inline const char* const BackgroundSpecChildName = "BackgroundSpec";
    static inline const char* const IconChildName = "Icon";
    static constexpr int PremiumReward = 5;
    static constexpr double SecondsPerMinute = 60;
    static constexpr double IncomeMinutes = 30;

    // The bar towards the next premium level.
    struct Progress {
        int from;
        int to;
        float fill;
    };

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> progressFromText;
    engine::Ref<engine::Text> progressToText;
    engine::Ref<engine::GameObject> moneyReward;
    engine::Ref<engine::GameObject> unitReward;
    engine::Ref<engine::GameObject> premiumReward;
    int premiumStep = 2;

    void Start() override;

    void Show(int level);

    static Progress ProgressTowardsPremium(int level, int premiumStep);

private:
    void ShowProgress(int level);
    void ShowUnitReward(int highestLevel);
};

}  // namespace game
