#pragma once
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

// The desktop's answers to the game's system questions.
class SdlSystem : public SystemServices {
public:
    // language: forced two-letter language, empty to ask the desktop.
    SdlSystem(std::string dataPath, std::string language);

    std::string Language() const override { return language; }
    // Only http and https addresses are opened, by the desktop's own handler (never through a shell).
    void OpenUrl(const std::string& url) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    std::string PersistentDataPath() const override { return dataPath; }

    // The desktop's first preferred language, "en" when it names none.
    static std::string PreferredLanguage();
    static bool IsWebAddress(const std::string& url);

private:
    std::string dataPath;
    std::string language;
    bool quitRequested = false;
};

}  // namespace engine
