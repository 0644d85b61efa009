/*
 * Starts the platform's statistics service if it has one; otherwise a log line is the only effect.
 */
#include "services/AnalyticsBackground.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void AnalyticsBackground::Start() {
    if (engine::Analytics* analytics = engine::Engine::Current().GetPlatform().analytics.get())
        analytics->Start();
    else
        engine::Log::Info("No statistics service on this platform");
}

}  // namespace game
