#pragma once
#include <string>

#include "engine/platform/Graphics.h"

namespace engine {

// Saves the next drawn frame as a PNG at superSize times the drawn resolution. A bare file name (no
// folder in it) lands in the game's data folder.
class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& fileName, int superSize = 1,
                                  Graphics::ScreenshotDone done = nullptr);
    static std::string PathFor(const std::string& fileName);
};

}  // namespace engine
