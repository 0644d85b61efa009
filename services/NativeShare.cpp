/*
 * Handles a press of the share button with one routine: capture the screen, wait for the file,
 * pass it to the platform's share service, then report the outcome. isBusy spans the whole
 * routine, so further presses are ignored until it ends.
 */
#include "services/NativeShare.h"

#include "core/LocalizationBase.h"
#include "core/LocalizationManager.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "services/Notifications.h"

namespace game {

void NativeShare::Awake() {
    if (engine::Button* button = shareButton.Get())
        button->onClick.AddListener(*this, [this] { OnShareClicked(); });
}

void NativeShare::OnShareClicked() {
    if (isBusy) return;
    StartRoutine(ShareScreenshot());
}

bool NativeShare::DeviceIsRussian() {
    return LocalizationManager::SystemLanguage() == LocalizationManager::RussianLanguageCode;
}

engine::ShareRequest NativeShare::BuildRequest() const {
    const bool russian = DeviceIsRussian();
    // The link is appended with no separator, so each text must end with its own space.
    return {imagePath, ImageType, (russian ? rusText : engText) + appLink, russian ? rusTitle : engTitle};
}

// Without a share sheet the player would see nothing happen; the toast is the visible answer.
void NativeShare::TellWhereItWasKept(const std::string& path) {
    if (path.empty()) return;
    std::string text = LocalizationBase::GetText(texts::share::KeptAt);
    // A translation without the placeholder is shown unchanged, without the path.
    if (const size_t at = text.find(PathPlaceholder); at != std::string::npos)
        text.replace(at, std::string(PathPlaceholder).size(), path);
    Notifications::Instance()->ShowMessageFor(text, KeptAtToastSeconds);
}

engine::Routine NativeShare::ShareScreenshot() {
    isBusy = true;
    // Waits until the frame is drawn, so the capture holds a complete picture.
    co_await engine::EndOfFrame{};
    // A fixed name in the data folder: nothing from outside ever picks the path.
    imagePath = engine::ScreenCapture::PathFor(ImageFileName);
    engine::ScreenCapture::CaptureScreenshot(ImageFileName, SuperSize);
    co_await engine::RealSeconds{FileWaitSeconds};
    engine::Platform& platform = engine::Engine::Current().GetPlatform();
    // In the editor the picture is still captured, but nothing is shared.
    if (platform.system->IsEditor()) {
        isBusy = false;
        co_return;
    }
    // An empty string means success. A missing service gives a non-empty refusal, so the else
    // branch below can use the sharing pointer without a test.
    std::string refusal = platform.sharing ? platform.sharing->Share(BuildRequest()) : "no share service";
    if (!refusal.empty())
        engine::Log::Warning("The screenshot was not shared: " + refusal);
    else
        TellWhereItWasKept(platform.sharing->KeptAt());
    co_await engine::RealSeconds{ChooserWaitSeconds};
    isBusy = false;
}

}  // namespace game
