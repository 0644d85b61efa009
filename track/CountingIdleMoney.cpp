#include "track/CountingIdleMoney.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "boosters/BoosterController.h"
#include "buildings/BuildStorage.h"
#include "core/Instruments.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"
#include "track/StartController.h"

namespace game {
namespace {
constexpr const char* UnreadableStampMessage =
    "Offline income skipped: the stored leaving time can't be read: ";
constexpr const char* FutureStampMessage =
    "Offline income skipped: the clock is behind the stored leaving time ";

engine::DateTime Now() {
    return engine::Engine::Current().GetPlatform().clock->Now();
}

// (W × r × f) − (W × r): what a factor f adds on top of the plain rate over W seconds.
Number Extra(int seconds, const Number& rate, float factor) {
    const Number plain = static_cast<double>(seconds) * rate;
    return plain * static_cast<double>(factor) - plain;
}

// The storage keeps only the first cap seconds after leaving, so every part of the offer counts
// only the time inside that window: a boost up to its end or the return, whichever comes first.
int BoostWindow(const BoostState& boost, engine::DateTime last, engine::DateTime now, int cap) {
    const engine::DateTime end = std::min(boost.endTime, now);
    return std::clamp(CountingIdleMoney::WholeSecondsBetween(last, end), 0, cap);
}

Number BoostBonus(const Number& rate, engine::DateTime last, engine::DateTime now, int cap) {
    const int window = std::clamp(CountingIdleMoney::WholeSecondsBetween(last, now), 0, cap);
    const BoosterController& boosters = *BoosterController::Instance();
    Number bonus(0, 0);
    bonus += Extra(BoostWindow(boosters.speedBoost, last, now, cap), rate, boosters.speedBoostMultiplier);
    bonus += Extra(BoostWindow(boosters.coinBoost, last, now, cap), rate, boosters.coinBoostMultiplier);
    bonus += Extra(window, rate, boosters.endlessCoinBoost.multiplier + 1);
    return bonus;
}
}  // namespace

int CountingIdleMoney::WholeSecondsBetween(engine::DateTime from, engine::DateTime to) {
    constexpr double Largest = std::numeric_limits<int>::max();
    constexpr double Smallest = std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(std::clamp(to.SecondsSince(from), Smallest, Largest)));
}

std::string CountingIdleMoney::VisitKey() const {
    return keys::TimeLastVisitPlace + std::to_string(placeId);
}

std::optional<engine::DateTime> CountingIdleMoney::StoredVisitTime() const {
    if (!SaveManager::HasKey(VisitKey())) return std::nullopt;
    return engine::DateTime::Parse(SaveManager::GetString(VisitKey(), ""));
}

bool CountingIdleMoney::TrackIsEmpty() {
    return StartController::Instance()->trackUnits.empty();
}

int CountingIdleMoney::CapSeconds() const {
    const BuildStorage* storage = BuildStorage::Instance();
    return storage ? std::max(storage->GetOfflineCapSeconds(), 0) : 0;
}

void CountingIdleMoney::Awake() {
    sceneStart = Now();
}

void CountingIdleMoney::Start() {
    if (collectButton) collectButton->onClick.AddListener(*this, [this] { Collect(); });
    if (collectDoubleButton)
        collectDoubleButton->onClick.AddListener(*this, [this] { OnCollectDoubleClicked(); });
    if (collectTripleButton)
        collectTripleButton->onClick.AddListener(*this, [this] { OnCollectTripleClicked(); });
    engine::Ref<CountingIdleMoney> self(this);
    Instruments::CallAfter(
        [self] {
            if (self) self->CheckAfterStart();
        },
        CheckDelay);
}

// Leaving for the advert or after the premium offer is no absence: it neither stamps nor offers.
void CountingIdleMoney::OnApplicationPause(bool paused) {
    if (leavingForOffer) {
        if (!paused) leavingForOffer = false;
        return;
    }
    if (paused)
        SaveVisitTime();
    else
        ShowIdleIncome();
}

void CountingIdleMoney::OnApplicationQuit() {
    SaveVisitTime();
    quit = true;
}

// Kept current while the game runs, so that only time in which it did not run is ever offered,
// whether it then quits, crashes or reloads its scene.
void CountingIdleMoney::Update() {
    if (!stampIsOurs) return;
    sinceStamp += engine::Time::UnscaledDeltaTime();
    if (sinceStamp >= StampInterval) SaveVisitTime();
}

void CountingIdleMoney::OnDestroy() {
    if (stampIsOurs && !quit) SaveVisitTime();
}

// A stamp this scene wrote already (paused before the check) leaves nothing earlier to offer.
void CountingIdleMoney::CheckAfterStart() {
    if (stampIsOurs) return;
    if (!TrackIsEmpty() && !LeftWithinAStampStep()) ShowIncomeUntil(sceneStart);
    SaveVisitTime();
}

// The stamp keeps whole seconds, so a scene reloaded across a second's boundary reads as a second
// away: no absence can be told from that.
bool CountingIdleMoney::LeftWithinAStampStep() const {
    const std::optional<engine::DateTime> last = StoredVisitTime();
    return last && *last <= sceneStart && WholeSecondsBetween(*last, sceneStart) <= StampStepSeconds;
}

void CountingIdleMoney::ShowIdleIncome() {
    ShowIncomeUntil(Now());
}

// A stamp the clock has not reached yet (the clock was set back) or that can't be read earns nothing:
// there is no way to know how long the player was away.
void CountingIdleMoney::ShowIncomeUntil(engine::DateTime until) {
    if (const BuildStorage* storage = BuildStorage::Instance(); !storage || storage->GetLevel() == 0) return;
    if (TrackIsEmpty()) return;
    if (!SaveManager::HasKey(VisitKey())) return;
    if (collectDoubleButton) collectDoubleButton->SetInteractable(AdsManager::IsRewardedReady());
    RefreshIncomeRate();
    const std::string stamp = SaveManager::GetString(VisitKey(), until.ToString());
    const std::optional<engine::DateTime> last = engine::DateTime::Parse(stamp);
    if (!last) {
        engine::Log::Warning(UnreadableStampMessage + stamp);
        return;
    }
    if (*last > until) {
        engine::Log::Warning(FutureStampMessage + stamp);
        return;
    }
    ComputeIncomeUntil(*last, until);
}

void CountingIdleMoney::ComputeIdleIncome(engine::DateTime last) {
    ComputeIncomeUntil(last, Now());
}

// Nothing earned (back within a second, or no rate) is not offered: a window of zero only costs a tap.
// An offer still open when the player left again grows by the new absence instead of being replaced.
void CountingIdleMoney::ComputeIncomeUntil(engine::DateTime last, engine::DateTime now) {
    const int cap = CapSeconds();
    const int idle = std::max(WholeSecondsBetween(last, now), 0);
    const Number base = static_cast<double>(std::min(cap, idle)) * incomeRate;
    const Number earned = base + BoostBonus(incomeRate, last, now, cap);
    if (!(earned > Number(0, 0))) return;
    pendingIncome = offerOpen ? pendingIncome + earned : earned;
    idleIncomeComputed.Invoke(pendingIncome);
    if (offerOpen) return;
    offerOpen = true;
    panelShown.Invoke(true);
}

Number CountingIdleMoney::ComputeBoostBonus(engine::DateTime last) const {
    return BoostBonus(incomeRate, last, Now(), CapSeconds());
}

void CountingIdleMoney::RefreshIncomeRate() {
    SetIncomeRate(TrackIsEmpty() ? Number(0, 0) : StartController::Instance()->totalIncome);
}

void CountingIdleMoney::SetIncomeRate(const Number& rate) {
    incomeRate = rate;
    incomeRateChanged.Invoke(incomeRate);
}

void CountingIdleMoney::SaveVisitTime() {
    SaveManager::Save(VisitKey(), Now().ToString());
    stampIsOurs = true;
    sinceStamp = 0;
}

// Each offer is taken once, however often its buttons are pressed while the window closes.
void CountingIdleMoney::ClosePanel() {
    offerOpen = false;
    panelShown.Invoke(false);
}

void CountingIdleMoney::Collect() {
    if (!offerOpen) return;
    CoinManager::Instance()->AddMoney(pendingIncome, true);
    ClosePanel();
}

// The flag waits for the advert's resume; with no advert to play, nothing would ever clear it and the
// next real absence would go unpaid.
void CountingIdleMoney::OnCollectDoubleClicked() {
    if (!offerOpen) return;
    leavingForOffer = AdsManager::IsRewardedReady();
    CollectDoubleByAdvert();
}

void CountingIdleMoney::CollectDoubleByAdvert() {
    engine::Ref<CountingIdleMoney> self(this);
    AdsManager::ShowRewarded([self] {
        if (self) self->OnDoubleRewardEarned();
    });
    ClosePanel();
}

void CountingIdleMoney::OnDoubleRewardEarned() {
    CoinManager::Instance()->AddMoney(pendingIncome * DoubleFactor, true);
}

// The premium is spent in the game, so nothing leaves it: no flag, and the next absence is paid.
void CountingIdleMoney::OnCollectTripleClicked() {
    if (!offerOpen) return;
    CollectTriple();
}

// Refused, the offer stays open.
void CountingIdleMoney::CollectTriple() {
    if (!DonateManager::Instance()->SpendPremium(TriplePrice)) return;
    CoinManager::Instance()->AddMoney(pendingIncome * TripleFactor, true);
    ClosePanel();
}

}  // namespace game
