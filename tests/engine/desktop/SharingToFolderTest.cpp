/*
 * Checks sharing on the desktop, where a picture and its text are written into a folder, and the
 * small analytics record kept beside it. Share returns an empty string on success and a message on
 * failure, so the tests compare its result and then read the files back. Each sharing test works
 * in its own temporary folder, made before it and removed after it.
 */
#include "engine/desktop/SharingToFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/desktop/AnalyticsLog.h"

namespace {
namespace fs = std::filesystem;

// Reads in binary so that line ends are compared as written. A file that cannot be opened also
// reads as empty, so absence is tested with fs::exists instead.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A data folder of its own with a captured picture in it.
class SharingToFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("sharing-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left under the same test's name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the picture is complete on
        // disk before the test body runs.
        std::ofstream(folder / "screenshot.png", std::ios::binary) << "picture";
    }
    void TearDown() override { fs::remove_all(folder); }
    engine::ShareRequest Request(std::string text) {
        return {(folder / "screenshot.png").string(), "image/png", std::move(text), "Куда отправить?"};
    }

    fs::path folder;
};

TEST_F(SharingToFolderTest, KeepsThePictureAndItsTextUnderFixedNamesEachTimeAfresh) {
    engine::SharingToFolder sharing(folder.string());
    EXPECT_EQ(sharing.Share(Request("Я создал это в приложении https://example.org")), "");
    EXPECT_EQ(Read(folder / engine::SharingToFolder::PictureName), "picture");
    EXPECT_EQ(Read(folder / engine::SharingToFolder::TextName),
              "Куда отправить?\nЯ создал это в приложении https://example.org\n");

    // The new picture and text are shorter than the first ones, so any old bytes left behind them
    // would show.
    std::ofstream(folder / "screenshot.png", std::ios::binary | std::ios::trunc) << "new";
    EXPECT_EQ(sharing.Share(Request("second")), "");
    EXPECT_EQ(Read(folder / engine::SharingToFolder::PictureName), "new");
    EXPECT_EQ(Read(folder / engine::SharingToFolder::TextName), "Куда отправить?\nsecond\n");
}

TEST_F(SharingToFolderTest, AMissingPictureOrFolderIsReportedNotThrown) {
    engine::ShareRequest missing = Request("text");
    missing.imagePath = (folder / "none.png").string();
    EXPECT_NE(engine::SharingToFolder(folder.string()).Share(missing), "");
    // A failed share must not leave a text without its picture.
    EXPECT_FALSE(fs::exists(folder / engine::SharingToFolder::TextName));
    // Here the picture exists and just the target folder is missing.
    EXPECT_NE(engine::SharingToFolder((folder / "gone").string()).Share(Request("text")), "");
}

TEST(AnalyticsLogTest, StartsOnceAndKeepsItsOwnRecord) {
    engine::AnalyticsLog analytics;
    EXPECT_FALSE(analytics.IsStarted());
    analytics.Start();
    // The second start must add nothing, so the record below holds one event.
    analytics.Start();
    EXPECT_TRUE(analytics.IsStarted());
    EXPECT_EQ(analytics.Events(), std::vector<std::string>{engine::AnalyticsLog::SessionStarted});
}

}  // namespace
