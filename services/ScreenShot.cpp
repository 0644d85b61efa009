/*
 * Polls the space key in each Update and, on a press, names the capture after the clock's current
 * time.
 */
#include "services/ScreenShot.h"

#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"

namespace game {
namespace {
constexpr int HalfBits = 32;
}

// The unsigned cast makes the shift fill with zeros. Ticks of 0x0000000200000005 give 5 ^ 2 = 7,
// hence "screenshot7.png"; a negative result puts a minus sign in the name.
int32_t ScreenShot::TimeHash(engine::DateTime time) {
    const auto ticks = static_cast<uint64_t>(time.Ticks());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> HalfBits));
}

std::string ScreenShot::FileNameAt(engine::DateTime time) {
    return "screenshot" + std::to_string(TimeHash(time)) + ".png";
}

void ScreenShot::Update() {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.GetInput().GetKeyDown(engine::Key::Space)) return;
    engine::ScreenCapture::CaptureScreenshot(FileNameAt(engine.GetPlatform().clock->Now()), superSize);
}

}  // namespace game
