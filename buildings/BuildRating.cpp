/*
 * Answers a tap on the rating hall with a localized notice.
 */
#include "buildings/BuildRating.h"

#include "buildings/Build.h"
#include "core/LocalizationBase.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/Notifications.h"

namespace game {

// Defined here because FindBuilding comes from Build.h, which this class's header does not
// include.
BuildRating* BuildRating::Instance() {
    return FindBuilding(instance);
}

void BuildRating::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(*this, [this] { ShowComingSoon(); });
}

void BuildRating::ShowComingSoon() {
    Notifications::Instance()->ShowMessage(LocalizationBase::GetText(texts::RatingBuildingInNextUpdates));
}

}  // namespace game
