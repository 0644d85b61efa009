#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/DateTime.h"

namespace game {

// Developer aid: the space key saves a screenshot under a name made from the local time.
class ScreenShot : public engine::Component {
public:
    int superSize = 1;

    // The ticks' low and high 32 bits combined by exclusive or, as a signed number.
    static int32_t TimeHash(engine::DateTime time);
    static std::string FileNameAt(engine::DateTime time);

    void Update() override;
};

}  // namespace game
