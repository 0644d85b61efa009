#pragma once

#include "engine/platform/Analytics.h"

namespace engine {

// Counts every start the game asks for, including repeated ones.
class HeadlessAnalytics : public Analytics {
public:
    int startCalls = 0;

    void Start() override { ++startCalls; }
    bool IsStarted() const override { return startCalls > 0; }
};

}  // namespace engine
