/*
 * Requests two screenshots, one by bare name and one by full path, and checks where they go and
 * when they are taken.
 */
#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "tests/engine/PresentationFixture.h"

namespace {

class Screenshots : public PresentationTest {};

TEST_F(Screenshots, BareNamesLandInTheDataFolderAndTheNextFrameIsTaken) {
    static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system).dataPath = "/data";
    Build([](engine::Scene&) {});
    std::vector<std::string> results;
    engine::ScreenCapture::CaptureScreenshot("shot.png", 2,
                                             [&](const std::string& e) { results.push_back(e); });
    engine::ScreenCapture::CaptureScreenshot("/tmp/elsewhere/shot.png");
    // A request only waits here; the next frame takes it.
    EXPECT_TRUE(Graphics().Screenshots().empty());
    Step();
    ASSERT_EQ(Graphics().Screenshots().size(), 2u);
    EXPECT_EQ(Graphics().Screenshots()[0].path, "/data/shot.png");
    EXPECT_EQ(Graphics().Screenshots()[0].superSize, 2);
    EXPECT_EQ(Graphics().Screenshots()[1].path, "/tmp/elsewhere/shot.png");
    // An empty string reports success, and the single entry shows that the callback ran once.
    EXPECT_EQ(results, (std::vector<std::string>{""}));
}

}  // namespace
