#pragma once
#include <string>

#include "buildings/MissionDayChange.h"
#include "buildings/MissionRewardKind.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One daily mission row: counts one kind of event, shows its progress and, once the target is
// reached, offers its reward until claimed. Kinds differ only in the event they count.
class MissionDaily : public engine::Component {
public:
    static constexpr int DefaultRewardAmount = 5;
    static constexpr int SecondsOfIncome = 60 * 60;
    // A missing claim mark reads as claimed, so a row never pays before its day has begun.
    static constexpr int ClaimedDefault = 1;

    std::string missionKey;
    MissionRewardKind rewardKind = MissionRewardKind::Coins;
    int rewardAmount = DefaultRewardAmount;
    int targetCount = 1;
    int currentCount = 0;
    // Its parent object is the progress group.
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> completeMark;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardText;
    bool isActiveToday = false;
    // Set by the controller before the row starts; a row on its own goes by its day of the year.
    MissionDayChange dayChange = MissionDayChange::SameDay;
    engine::Event<> onCompleted;
    engine::Event<> onRewardClaimed;

    void AddProgress();
    void Refresh();
    void ClaimReward();
    void SetActiveToday(bool value) { isActiveToday = value; }
    void SetDayChange(MissionDayChange change) { dayChange = change; }
    engine::Event<>& GetOnRewardClaimed() { return onRewardClaimed; }
    engine::Event<>& GetOnCompleted() { return onCompleted; }

    // Stored values of one mission, by its key.
    static int StoredCount(const std::string& key);
    static bool StoredClaimed(const std::string& key);
    // Reached its target and paid, read from the store so that it holds before the row has started.
    bool DoneAndClaimed() const;
    // The device's local day of the year, 1..366.
    static int Today();

    void Awake() override;
    void Start() override;

protected:
    // The event this kind counts.
    virtual engine::Event<>& CountedEvent() = 0;

private:
    void ShowState(bool reached);
    void ShowReward();
    void Pay();
    void StartNewDay(int today);
};

}  // namespace game
