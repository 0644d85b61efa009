/*
 * Resolves the target path and passes the screenshot request on to the graphics backend, which
 * reports through done.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string ScreenCapture::PathFor(const std::string& fileName) {
    // Any slash makes the name a path used as it stands: "shots/a.png" is kept, while "a.png" gets
    // the data folder in front.
    if (fileName.find('/') != std::string::npos) return fileName;
    return Engine::Current().GetPlatform().system->PersistentDataPath() + "/" + fileName;
}

void ScreenCapture::CaptureScreenshot(const std::string& fileName, int superSize,
                                      Graphics::ScreenshotDone done) {
    Graphics* graphics = Engine::Current().GetPlatform().graphics.get();
    if (!graphics) {
        Log::Warning("No screenshot of '" + fileName + "': nothing is drawn");
        // With no graphics the callback runs at once, before this function returns.
        if (done) done("nothing is drawn");
        return;
    }
    graphics->RequestScreenshot(PathFor(fileName), superSize, std::move(done));
}

}  // namespace engine
