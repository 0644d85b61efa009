/*
 * Assembles a platform from recording and in-memory services, with a clock that follows the
 * engine's real time.
 */
#include "engine/headless/HeadlessPlatform.h"

#include "engine/core/Engine.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/headless/HeadlessAnalytics.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessGraphics.h"
#include "engine/headless/HeadlessSharing.h"
#include "engine/storage/MemoryStore.h"

namespace engine {

HeadlessClock::HeadlessClock(DateTime start) : start(start) {}

double HeadlessClock::RealNow() {
    // Without a current engine the time reads 0, so the clock then moves only through Set and
    // Advance.
    return Engine::HasCurrent() ? Engine::Current().GetTime().realTime : 0.0;
}

DateTime HeadlessClock::Now() const {
    // Adds the real seconds since the last Set: set at real time 10 and read at 25, the clock
    // shows 15 seconds past start.
    return start.AddSeconds(RealNow() - offsetSeconds);
}

DateTime DefaultHeadlessStart() {
    // Dereferenced without a test because these constant parts form a valid date.
    return *DateTime::FromParts(2026, 6, 15, 12, 0, 0);
}

Platform MakeHeadlessPlatform(std::unique_ptr<KeyValueStore> store) {
    Platform p;
    p.store = store ? std::move(store) : std::make_unique<MemoryStore>();
    p.clock = std::make_unique<HeadlessClock>(DefaultHeadlessStart());
    p.system = std::make_unique<HeadlessSystem>();
    p.graphics = std::make_unique<HeadlessGraphics>();
    p.audio = std::make_unique<HeadlessAudio>();
    p.adverts = std::make_unique<DesktopAdverts>(DesktopAdverts::Scripted());
    p.sharing = std::make_unique<HeadlessSharing>();
    p.analytics = std::make_unique<HeadlessAnalytics>();
    return p;
}

}  // namespace engine
