#include "services/AnalyticsBackground.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void AnalyticsBackground::Start() {
    if (engine::Analytics* analytics = engine::Engine::Current().GetPlatform().analytics.get())
        analytics->Start();
    else
        engine::Log::Info("No statistics service on this platform");
}

}  // namespace game
