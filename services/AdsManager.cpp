#include "services/AdsManager.h"

namespace game {

// Placeholder until the adverts client lands: nothing is ever ready.
bool AdsManager::IsRewardedReady() {
    return false;
}
void AdsManager::ShowRewarded(Action) {}
void AdsManager::ShowInterstitial() {}
void AdsManager::AskRewarded(Action, Action, Action, bool) {}

}  // namespace game
