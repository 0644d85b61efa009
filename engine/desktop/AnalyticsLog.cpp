/*
 * Records the session start once: later Start calls return early, so repeated starts add no
 * further event or log line.
 */
#include "engine/desktop/AnalyticsLog.h"

#include "engine/core/Log.h"

namespace engine {

void AnalyticsLog::Start() {
    if (started) return;
    started = true;
    Record(SessionStarted);
}

void AnalyticsLog::Record(const std::string& event) {
    events.push_back(event);
    Log::Info("Statistics (kept on this machine, nothing is sent): " + event);
}

}  // namespace engine
