#pragma once
#include "engine/platform/Platform.h"

namespace engine {

// The computer's clock in its local time zone.
class LocalClock : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace engine
