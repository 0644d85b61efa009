#pragma once
#include <memory>
#include <string>

#include "engine/math/DateTime.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Sharing.h"

namespace engine {

// The device's local clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

// What the game asks of the operating system.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    // Two-letter code of the user's preferred language ("ru", "en", ...).
    virtual std::string Language() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // Folder for the game's own files (screenshots and the like).
    virtual std::string PersistentDataPath() const = 0;
    // True only inside an engine's editor, where phone-only services are left out; desktop and
    // headless builds play as the phone does, through their stand-ins.
    virtual bool IsEditor() const { return false; }
    virtual void SetScreenNeverSleeps(bool) {}
    virtual void SetTargetFrameRate(int) {}
};

// The services one run of the engine talks to. Later services (adverts, sharing, ...) join here.
struct Platform {
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<SystemServices> system;
    // Null: nothing is drawn, nothing is heard.
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<AudioDevice> audio;
    // Null: no advert ever loads.
    std::unique_ptr<Adverts> adverts;
    // Null: nothing can be sent to other apps.
    std::unique_ptr<Sharing> sharing;
    // Null: no statistics are kept.
    std::unique_ptr<Analytics> analytics;
};

}  // namespace engine
