#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/Sharing.h"
#include "engine/ui/Button.h"

namespace game {

// The share button: captures the screen into the data folder and hands the picture, a line of text
// and the designer's link to the system's share sheet, in Russian or English after the device.
class NativeShare : public engine::Component {
public:
    engine::Ref<engine::Button> shareButton;
    std::string rusText = "Я создал это в приложении ";
    std::string rusTitle = "Куда отправить?";
    std::string engText = "I created this in the application ";
    std::string engTitle = "Where to send?";
    std::string appLink;
    bool isBusy = false;

    static inline const char* const ImageFileName = "screenshot.png";
    static inline const char* const ImageType = "image/png";
    // The picture is twice the screen's size.
    static constexpr int SuperSize = 2;
    // Time for the capture to reach the disk, and for the share sheet to come up.
    static constexpr float FileWaitSeconds = 0.3f;
    static constexpr float ChooserWaitSeconds = 1.0f;
    // Where the kept picture's path goes in the toast's text; long enough to read a path.
    static inline const char* const PathPlaceholder = "{0}";
    static constexpr float KeptAtToastSeconds = 4.0f;

    void OnShareClicked();
    engine::Routine ShareScreenshot();
    // What the share sheet gets, in the device's language as it is now.
    engine::ShareRequest BuildRequest() const;

    void Awake() override;
    // A share cut short by deactivation must not leave the button dead.
    void OnDisable() override { isBusy = false; }

private:
    static bool DeviceIsRussian();
    static void TellWhereItWasKept(const std::string& path);

    std::string imagePath;
};

}  // namespace game
