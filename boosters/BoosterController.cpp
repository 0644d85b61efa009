/*
 * Runs two timed boosts through one set of methods and loads the permanent income bonus beside
 * them. A boost enters through AddSeconds, whether granted in play or restored in Awake, and
 * AddSeconds stores its end time. Update then counts it down and, once it has run out, sets its
 * multiplier back to 1. Two clocks are at work: secondsLeft follows frame time and decides when a
 * boost ends, while endTime follows the platform clock and matters only for the next restore.
 */
#include "boosters/BoosterController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/FloatText.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shop/ShopConfig.h"
#include "track/CountingIdleMoney.h"
#include "track/StartController.h"

namespace game {
namespace {
// The member pointers pick the state, factor and indicator of one boost, so AddSeconds and Restore
// need no branch for its kind.
constexpr BoosterController::TimedBoost SpeedKind{keys::SpeedBoosterEndTime, &BoosterController::speedBoost,
                                                  &BoosterController::speedBoostMultiplier,
                                                  &BoosterController::speedBoostIndicator};
constexpr BoosterController::TimedBoost CoinKind{keys::CoinBoosterEndTime, &BoosterController::coinBoost,
                                                 &BoosterController::coinBoostMultiplier,
                                                 &BoosterController::coinBoostIndicator};
constexpr int SecondsPerMinute = 60;
constexpr int SingleDigitBelow = 10;
constexpr float PercentPerUnit = 100;

engine::DateTime Now() {
    return engine::Engine::Current().GetPlatform().clock->Now();
}

engine::Text* ChildText(engine::GameObject* indicator, const char* name) {
    engine::GameObject* child = indicator ? indicator->Find(name) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

// The caller decides with plain whether the value already has two digits; otherwise one zero goes
// in front.
std::string TwoDigits(int value, bool plain) {
    return (plain ? "" : "0") + std::to_string(value);
}
}  // namespace

void BoosterController::Awake() {
    // The state's own reference is set here once; the timed boosts get theirs in AddSeconds.
    endlessCoinBoost.indicator = endlessBoostIndicator;
    RefreshEndlessCoinBoost();
    Restore(SpeedKind);
    Restore(CoinKind);
}

// Only what is left of a boost by the clock comes back; an end time that does not parse is no boost.
void BoosterController::Restore(const TimedBoost& kind) {
    const engine::DateTime now = Now();
    // With no stored end time the current time stands in, which leaves nothing to restore.
    const std::string text = SaveManager::GetString(kind.endTimeKey, now.ToString());
    const std::optional<engine::DateTime> end = engine::DateTime::Parse(text);
    if (!end) {
        engine::Log::Warning(std::string("Stored boost end time '") + text + "' under " + kind.endTimeKey +
                             " does not parse; no boost restored");
        return;
    }
    // The smaller figure wins. Say a boost ends at 12:10, the game was left at 12:00 and the clock
    // now reads 11:00: the clock gives 4200 s, the leaving time 600 s, and 600 s come back.
    double left = std::min(end->SecondsSince(now), SecondsLeftWhenLeft(*end));
    // Written as a negated test so that a NaN is refused along with zero and negative times.
    if (!(left > 0)) return;
    if (left > MaxRestoredSeconds) {
        SaveManager::ReportUnusable(kind.endTimeKey, text,
                                    "a boost of " + std::to_string(MaxRestoredSeconds) + " s");
        left = MaxRestoredSeconds;
    }
    // AddSeconds builds a new end time from the present clock and stores it, so the old one is
    // replaced. It raises no event, so a restore is not announced as a change here.
    AddSeconds(kind, static_cast<float>(left));
}

// A clock set back while away gives no boost time: a boost keeps at most what it had when the game
// was left. With no leaving time to go by, the clock alone decides.
double BoosterController::SecondsLeftWhenLeft(engine::DateTime end) {
    const CountingIdleMoney* offline = engine::Engine::Current().FindObjectOfType<CountingIdleMoney>(true);
    const std::optional<engine::DateTime> left = offline ? offline->StoredVisitTime() : std::nullopt;
    // Infinity never wins the std::min in Restore, so the clock's figure stands.
    return left ? end.SecondsSince(*left) : std::numeric_limits<double>::infinity();
}

void BoosterController::AddSpeedBoostSeconds(float seconds) {
    // Read before AddSeconds, which sets isActive. Only an extension can report the cap: 900 s
    // plus 200 s gives 1100 s, above 1050, and raises the event, while a fresh boost of 1200 s
    // does not.
    const bool wasRunning = speedBoost.isActive;
    AddSeconds(SpeedKind, seconds);
    if (wasRunning && speedBoost.secondsLeft > SpeedBoostCapSeconds) onSpeedBoostMaxed.Invoke();
    onBoostChanged.Invoke();
}

// The income boost's change is announced by the next frame's tick.
void BoosterController::AddCoinBoostSeconds(float seconds) {
    AddSeconds(CoinKind, seconds);
}

void BoosterController::AddSeconds(const TimedBoost& kind, float seconds) {
    BoostState& boost = this->*kind.state;
    if (boost.isActive) {
        boost.secondsLeft += seconds;
        // The extension goes onto the earlier end time, not onto the present, so time already
        // granted is kept.
        boost.endTime = boost.endTime.AddSeconds(seconds);
    } else {
        boost.isActive = true;
        boost.secondsLeft = seconds;
        // The factor is taken at the start; changing the configured multiplier during a boost has
        // no effect on it until the next start.
        boost.multiplier = this->*kind.factor;
        boost.indicator = this->*kind.indicator;
        if (boost.indicator) boost.indicator->SetActive(true);
        boost.timerText = ChildText(boost.indicator.Get(), TimerChildName);
        boost.endTime = Now().AddSeconds(seconds);
    }
    SaveManager::Save(kind.endTimeKey, boost.endTime.ToString());
}

void BoosterController::Update() {
    TickBoost(speedBoost);
    TickBoost(coinBoost);
}

// The countdown follows game time; the stored end time follows the clock and is left alone.
void BoosterController::TickBoost(BoostState& boost) {
    if (!boost.isActive) return;
    if (boost.secondsLeft > 0) {
        boost.secondsLeft -= engine::Time::DeltaTime();
    } else {
        // Reached on the frame after secondsLeft has dropped to zero or below, so the multiplier
        // holds until then. It is reset before RefreshTrackIncome, so the income text is redrawn
        // without the boost.
        boost.multiplier = 1;
        boost.secondsLeft = 0;
        boost.isActive = false;
        if (boost.indicator) boost.indicator->SetActive(false);
    }
    if (boost.timerText) boost.timerText->text = FormatTimer(boost.secondsLeft);
    RefreshTrackIncome();
    // An idle boost returns early, so this is raised on each frame of a running boost and once
    // more as it ends.
    onBoostChanged.Invoke();
}

void BoosterController::RefreshEndlessCoinBoost() {
    endlessCoinBoost.isActive = SaveManager::GetInt(keys::CoinBoosterEndlessIsActive, 0) != 0;
    endlessCoinBoost.multiplier =
        SaveManager::GetFloatInRange(keys::CoinBoosterEndlessScale, 0, 0, ShopConfig::MaxIncomeScale);
    if (engine::Text* percent = ChildText(endlessBoostIndicator.Get(), PercentChildName))
        percent->text = FormatPercent(endlessCoinBoost.multiplier);
    if (!endlessCoinBoost.isActive && endlessBoostIndicator) endlessBoostIndicator->SetActive(true);
    RefreshTrackIncome();
}

// Every factor the track's income per second shows is one of these; the figure follows each change.
void BoosterController::RefreshTrackIncome() {
    // Awake and the ticks may come here with no track controller cached; the redraw is then
    // skipped.
    if (StartController* track = StartController::CachedInstance()) track->RefreshIncomeText();
}

std::string BoosterController::FormatTimer(float secondsLeft) {
    const int s = static_cast<int>(secondsLeft);
    // A zero goes before the minutes below 600 s: 599 s shows 09:59 and 600 s shows 10:00.
    const int minutes = s / SecondsPerMinute;
    const int seconds = s % SecondsPerMinute;
    return TwoDigits(minutes, s >= TwoDigitMinutesFrom) + ":" +
           TwoDigits(seconds, seconds >= SingleDigitBelow);
}

std::string BoosterController::FormatPercent(float scale) {
    return FloatText((scale + 1) * PercentPerUnit) + "%";
}

}  // namespace game
