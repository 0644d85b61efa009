#pragma once
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

// A statistics service that stays on this machine: it keeps its events in memory and writes a log
// line for each; nothing is sent anywhere.
class AnalyticsLog : public Analytics {
public:
    static constexpr const char* SessionStarted = "session started";

    void Start() override;
    bool IsStarted() const override { return started; }
    const std::vector<std::string>& Events() const { return events; }

private:
    void Record(const std::string& event);

    bool started = false;
    std::vector<std::string> events;
};

}  // namespace engine
