#pragma once
#include <optional>
#include <string>

#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/DateTime.h"
#include "engine/ui/Button.h"

namespace game {

// The income of the time away: the track keeps earning while the game is paused or closed, up to the
// storage building's hours, plus what the boosters add in their windows. Offered once, doubled after a
// rewarded advert or tripled for premium currency.
class CountingIdleMoney : public Singleton<CountingIdleMoney> {
public:
    struct PanelShownEvent : engine::Event<bool> {};
    struct NumberEvent : engine::Event<Number> {};

    static constexpr int TriplePrice = 5;
    static constexpr int DoubleFactor = 2;
    static constexpr int TripleFactor = 3;
    // Real seconds after the scene starts, so the track has its units back first.
    static constexpr float CheckDelay = 0.5f;
    // Real seconds of play between rewrites of the leaving time: what a crash can pay again.
    static constexpr float StampInterval = 4;
    static constexpr int StampStepSeconds = 1;

    int placeId = 0;
    Number incomeRate;
    bool leavingForOffer = false;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Button> collectDoubleButton;
    engine::Ref<engine::Button> collectTripleButton;
    Number pendingIncome;
    PanelShownEvent panelShown;
    NumberEvent idleIncomeComputed;
    NumberEvent incomeRateChanged;

    void ShowIdleIncome();
    void ComputeIdleIncome(engine::DateTime last);
    Number ComputeBoostBonus(engine::DateTime last) const;
    void RefreshIncomeRate();
    void SetIncomeRate(const Number& rate);
    void SaveVisitTime();
    void Collect();
    void OnCollectDoubleClicked();
    void CollectDoubleByAdvert();
    void OnDoubleRewardEarned();
    void OnCollectTripleClicked();
    void CollectTriple();
    void CheckAfterStart();

    const Number& GetIncomeRate() const { return incomeRate; }
    PanelShownEvent& GetPanelShownEvent() { return panelShown; }
    NumberEvent& GetIncomeRateChangedEvent() { return incomeRateChanged; }

    // Whole seconds from one time to another, truncated toward zero and held inside an int, so that
    // an absence of centuries cannot overflow.
    static int WholeSecondsBetween(engine::DateTime from, engine::DateTime to);
    std::string VisitKey() const;
    // The stored leaving time, when there is one that can be read.
    std::optional<engine::DateTime> StoredVisitTime() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static bool TrackIsEmpty();
    int CapSeconds() const;
    void ClosePanel();
    bool LeftWithinAStampStep() const;
    void ShowIncomeUntil(engine::DateTime until);
    void ComputeIncomeUntil(engine::DateTime last, engine::DateTime until);

    bool offerOpen = false;
    // The game runs from the moment the scene is built; the wait before the check is played time.
    engine::DateTime sceneStart;
    // Set once this scene has written the leaving time: from then on it follows the play.
    bool stampIsOurs = false;
    float sinceStamp = 0;
    bool quit = false;
};

}  // namespace game
