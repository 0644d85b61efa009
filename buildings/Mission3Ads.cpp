/*
 * Feeds the mission's counter from the ads manager's reward event.
 */
#include "buildings/Mission3Ads.h"

#include "services/AdsManager.h"

namespace game {

engine::Event<>& Mission3Ads::CountedEvent() {
    return AdsManager::Instance()->GetOnRewardEarned();
}

}  // namespace game
