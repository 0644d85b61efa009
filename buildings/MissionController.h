#pragma once
#include <memory>
#include <string>
#include <vector>

#include "buildings/MissionDaily.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/math/DateTime.h"
#include "engine/render/Sprite.h"

namespace game {

// Draws the day's two missions out of the designer's list, remembers them for the day, and runs the
// badge that announces a new pair.
class MissionController : public Singleton<MissionController> {
public:
    static constexpr int FirstMissionDefault = 0;
    static constexpr int SecondMissionDefault = 1;

    engine::Ref<engine::GameObject> newMissionsBadge;
    // The stored mission numbers index this list.
    std::vector<engine::Ref<MissionDaily>> missions;
    std::shared_ptr<const engine::Sprite> premiumIcon;
    std::shared_ptr<const engine::Sprite> moneyIcon;

    void PickTodaysMissions();
    // Hides the badge once both of today's rewards are claimed; never shows it.
    void RefreshBadge();

    void Awake() override;

    // The local date in the stored form, "MM/dd/yyyy".
    static std::string DateText(engine::DateTime when);

private:
    MissionDayChange ChangeSinceStoredDraw(engine::DateTime now) const;
    int StoredMission(const char* key, int defaultIndex) const;
    void ActivatePair(int first, int second);
    bool IsDoneAndClaimed(int index) const;
};

}  // namespace game
