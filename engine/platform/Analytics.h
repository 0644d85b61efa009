#pragma once

namespace engine {

// The usage-statistics service. The game only starts it; what it records is its own business.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Starting a started service changes nothing.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
};

}  // namespace engine
