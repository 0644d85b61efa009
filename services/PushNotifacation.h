#pragma once
#include "core/Singleton.h"

namespace game {

// The game schedules no system notifications; this keeps their place in the scene.
class PushNotifacation : public Singleton<PushNotifacation> {};

}  // namespace game
