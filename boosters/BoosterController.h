#pragma once
#include <memory>
#include <string>
#include <utility>

#include "boosters/BoostState.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace game {

// The speed boost, the income boost and the permanent income bonus. The timed boosts count down on
// game time, show their indicators and keep their end times by the device clock, so a running boost
// survives a restart minus the time the game was closed.
class BoosterController : public Singleton<BoosterController> {
public:
    static inline const char* const TimerChildName = "Text";
    static inline const char* const PercentChildName = "Percent";
    // More speed boost than this left after an extension counts as pushing it past its cap.
    static constexpr float SpeedBoostCapSeconds = 1050;
    static constexpr int TwoDigitMinutesFrom = 600;
    // The most the speed-boost window fills; a stored end time further off is no time the game gave.
    static constexpr int MaxRestoredSeconds = 1200;

    float speedBoostMultiplier = 2;
    float coinBoostMultiplier = 5;
    engine::Ref<engine::GameObject> endlessBoostIndicator;
    engine::Ref<engine::GameObject> coinBoostIndicator;
    engine::Ref<engine::GameObject> speedBoostIndicator;
    BoostState speedBoost;
    BoostState coinBoost;
    BoostState endlessCoinBoost;
    std::shared_ptr<const engine::Sprite> speedBoostIcon;
    std::shared_ptr<const engine::Sprite> coinBoostIcon;
    engine::Event<> onSpeedBoostMaxed;
    engine::Event<> onBoostChanged;

    void AddSpeedBoostSeconds(float seconds);
    void AddCoinBoostSeconds(float seconds);
    // Reloads the permanent bonus after the upgrades shop stored a new scale, and redraws the figures
    // it moves.
    void RefreshEndlessCoinBoost();

    engine::Event<>& GetOnSpeedBoostMaxed() { return onSpeedBoostMaxed; }
    engine::Event<>& GetOnBoostChanged() { return onBoostChanged; }
    void SetOnSpeedBoostMaxed(engine::Event<> event) { onSpeedBoostMaxed = std::move(event); }

    // "mm:ss" with the minutes uncapped: 3725 s shows 62:05.
    static std::string FormatTimer(float secondsLeft);
    // The permanent bonus as the percentage of the base income it pays: a scale of 0.1 shows 110%.
    static std::string FormatPercent(float scale);

    void Awake() override;
    void Update() override;

    // What tells the two timed boosts apart.
    struct TimedBoost {
        const char* endTimeKey;
        BoostState BoosterController::*state;
        float BoosterController::*factor;
        engine::Ref<engine::GameObject> BoosterController::*indicator;
    };

private:
    void AddSeconds(const TimedBoost& kind, float seconds);
    void Restore(const TimedBoost& kind);
    static double SecondsLeftWhenLeft(engine::DateTime end);
    void TickBoost(BoostState& boost);
    static void RefreshTrackIncome();
};

}  // namespace game
