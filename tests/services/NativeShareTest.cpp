/*
 * Follows a share from the click to the system's share sheet, and tests the screenshot component's
 * file names and its key. The share is a timed sequence: the click marks the component busy and
 * takes a picture, the sheet opens about 0.3 s later, and the button is free again a second after
 * that. Tests step frames to points on either side of these moments and read the headless graphics
 * and sharing objects, which keep what they were asked for.
 */
#include "services/NativeShare.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessGraphics.h"
#include "engine/headless/HeadlessSharing.h"
#include "engine/render/Presentation.h"
#include "services/ScreenShot.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::FrameSeconds;
using game::NativeShare;

// A share button wired to the component, on the headless platform whose share sheet records requests.
class Share : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        engine::Presentation::Attach(engine);
        // The picture's path is this folder plus a fixed file name.
        System().dataPath = "/data/folder";
        Load([this](engine::Scene& s) {
            button = s.CreateObject("ShareButton")->AddComponent<engine::Button>();
            share = s.CreateObject("NativeShare")->AddComponent<NativeShare>();
            share->shareButton = button;
            share->appLink = "https://example.org/app";
        });
    }
    void Click() { button->onClick.Invoke(); }
    // Rounds to the nearest frame. With frames of 1/60 s, 0.3 s is 18 frames, which plain
    // truncation could turn into 17 when the quotient lands just below.
    void Seconds(double s) { Step(static_cast<int>(s / FrameSeconds + 0.5)); }
    engine::HeadlessSystem& System() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    }
    engine::HeadlessSharing& Sheet() {
        return static_cast<engine::HeadlessSharing&>(*engine.GetPlatform().sharing);
    }
    const std::vector<engine::HeadlessGraphics::Screenshot>& Shots() {
        return static_cast<engine::HeadlessGraphics&>(*engine.GetPlatform().graphics).Screenshots();
    }

    engine::Button* button = nullptr;
    NativeShare* share = nullptr;
};

TEST_F(Share, CapturesTwiceTheScreenThenHandsOverPictureTextAndTitle) {
    Click();
    // Set within the click itself, before a frame passes, so a second click in the same frame
    // finds it busy.
    EXPECT_TRUE(share->isBusy);
    Step(2);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].path, "/data/folder/screenshot.png");
    EXPECT_EQ(Shots()[0].superSize, 2);
    EXPECT_TRUE(Sheet().requests.empty()) << "the file gets 0.3 s first";
    Seconds(0.3);
    ASSERT_EQ(Sheet().requests.size(), 1u);
    const engine::ShareRequest& sent = Sheet().requests[0];
    EXPECT_EQ(sent.imagePath, "/data/folder/screenshot.png");
    EXPECT_EQ(sent.mimeType, "image/png");
    EXPECT_EQ(sent.text, "I created this in the application https://example.org/app");
    EXPECT_EQ(sent.title, "Where to send?");
}

// The device's language picks the texts, whatever the game's own language setting.
TEST_F(Share, TextAndTitleFollowTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* text;
        const char* title;
    };
    // With no link the sent text is the bare sentence, including the space that would separate it
    // from the link.
    share->appLink.clear();
    const Case cases[] = {{"ru", "Я создал это в приложении ", "Куда отправить?"},
                          {"en", "I created this in the application ", "Where to send?"},
                          {"de", "I created this in the application ", "Where to send?"}};
    for (const Case& c : cases) {
        // Changed between shares of one running component, so the language has to be read at each
        // share. German, which has no texts of its own, gets the English ones.
        System().language = c.language;
        Sheet().requests.clear();
        Click();
        // Longer than the 0.3 s wait and the one-second pause together, so the next case's click
        // is not ignored.
        Seconds(1.5);
        ASSERT_EQ(Sheet().requests.size(), 1u) << c.language;
        EXPECT_EQ(Sheet().requests[0].text, c.text) << c.language;
        EXPECT_EQ(Sheet().requests[0].title, c.title) << c.language;
    }
}

// Clicks at 0.3 s and 1.2 s fall into the busy time, which ends at about 1.3 s; at 1.4 s the
// button is free. The ignored clicks are dropped, not queued, hence one picture and one request
// until the next click.
TEST_F(Share, ClicksDuringAShareAreIgnoredUntilASecondAfterTheSheet) {
    Click();
    Seconds(0.3);
    Click();
    Seconds(0.9);
    Click();
    EXPECT_TRUE(share->isBusy);
    Seconds(0.2);
    EXPECT_FALSE(share->isBusy);
    EXPECT_EQ(Sheet().requests.size(), 1u);
    EXPECT_EQ(Shots().size(), 1u);
    Click();
    Seconds(0.4);
    EXPECT_EQ(Sheet().requests.size(), 2u);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_EQ(Shots()[1].path, Shots()[0].path) << "each share overwrites the same picture";
}

TEST_F(Share, InTheEditorOnlyTheCaptureHappens) {
    System().editor = true;
    Click();
    // In the editor there is no sheet and no pause after it: still busy at 0.25 s, free at 0.35 s.
    Seconds(0.25);
    EXPECT_TRUE(share->isBusy);
    Seconds(0.1);
    EXPECT_FALSE(share->isBusy);
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_TRUE(Sheet().requests.empty());
}

TEST_F(Share, ARefusingSystemOrAClosedObjectNeverLeavesTheButtonDead) {
    Sheet().refusal = "no app can take it";
    Click();
    Seconds(1.5);
    EXPECT_FALSE(share->isBusy);
    Click();
    EXPECT_TRUE(share->isBusy);
    // Switching the object off cuts the running share short before its sheet opens, and the busy
    // mark must not survive that.
    share->GetGameObject().SetActive(false);
    share->GetGameObject().SetActive(true);
    EXPECT_FALSE(share->isBusy);
    Click();
    Seconds(1.5);
    // The refused request and the last one. The share that was cut short never reached the sheet.
    EXPECT_EQ(Sheet().requests.size(), 2u);
}

// The name holds the upper and lower 32 bits of the ticks combined by exclusive or, read as a
// signed number. For 0x0000000100000002 that is 1 ^ 2 = 3. For 0x08D0000080000000 it is
// 0x88D00000, whose top bit is set, so it prints as -1999634432. The last case tells exclusive or
// from a sum, which would give another number.
TEST(ScreenShotName, IsTheTimesHashInSignedDecimal) {
    struct Case {
        int64_t ticks;
        const char* name;
    };
    const Case cases[] = {
        {0, "screenshot0.png"},
        {0x0000000100000002, "screenshot3.png"},
        {0x08D0000080000000, "screenshot-1999634432.png"},
        {0x08DEAB3C12345678, "screenshot451607876.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ScreenShot::FileNameAt(engine::DateTime(c.ticks)), c.name) << c.ticks;
}

class SpaceKey : public enginetest::EngineFixture {
protected:
    void SetUp() override { engine::Presentation::Attach(engine); }
};

TEST_F(SpaceKey, SavesAScreenshotAtTheDesignersScaleOnlyWhenPressed) {
    Load([](engine::Scene& s) {
        s.CreateObject("ScreenShot")->AddComponent<game::ScreenShot>()->superSize = 3;
    });
    auto& graphics = static_cast<engine::HeadlessGraphics&>(*engine.GetPlatform().graphics);
    Step(3);
    EXPECT_TRUE(graphics.Screenshots().empty());
    // The key is never released, so the unchanged count at the end shows that the press counts and
    // not the holding.
    engine.GetInput().KeyDown(engine::Key::Space);
    Step(2);
    ASSERT_EQ(graphics.Screenshots().size(), 1u);
    EXPECT_EQ(graphics.Screenshots()[0].superSize, 3);
    const std::string& path = graphics.Screenshots()[0].path;
    // The middle of the name depends on the current time, so only its two ends are checked.
    EXPECT_TRUE(path.starts_with("./screenshot") && path.ends_with(".png")) << path;
    Step(2);
    EXPECT_EQ(graphics.Screenshots().size(), 1u) << "one press, one picture";
}

}  // namespace
