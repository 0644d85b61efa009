#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// A clock the test sets; it moves on with the engine's real time when bound to it.
class HeadlessClock : public Clock {
public:
    explicit HeadlessClock(DateTime start);
    DateTime Now() const override;
    void Set(DateTime now) {
        start = now;
        offsetSeconds = RealNow();
    }
    void Advance(double seconds) { start = start.AddSeconds(seconds); }

private:
    static double RealNow();
    DateTime start;
    double offsetSeconds = 0;
};

// Operating-system services that only record what the game asked for.
class HeadlessSystem : public SystemServices {
public:
    std::string language = "en";
    std::string dataPath = ".";
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool neverSleeps = false;
    int targetFrameRate = -1;
    // Set to play as inside an engine's editor.
    bool editor = false;

    std::string Language() const override { return language; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    std::string PersistentDataPath() const override { return dataPath; }
    bool IsEditor() const override { return editor; }
    void SetScreenNeverSleeps(bool value) override { neverSleeps = value; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
};

// A platform with no window: an in-memory store unless one is given, a settable clock, recorded
// system calls, draw calls and sound calls. The default start time is fixed so that runs repeat.
Platform MakeHeadlessPlatform(std::unique_ptr<KeyValueStore> store = nullptr);
DateTime DefaultHeadlessStart();

}  // namespace engine
