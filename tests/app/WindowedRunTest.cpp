/*
 * Runs the program through the shell in its windowed mode and checks its exit status and error
 * output. Run puts the environment settings in front of the program and gives it a data folder
 * inside the test's temporary one. The cases cover a missing display, damaged assets and a
 * screenshot of a scripted run; those that need a video driver use SDL's dummy one. Without
 * BRASTELMOOR_HAVE_SDL no test here is compiled.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string errors;
};

// Runs the program with extra environment settings in front, in a fresh data folder.
class ProgramRuns : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("windowed-run-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // The environment text goes straight after env, so it may hold NAME=value settings as well as
    // -u options that unset a variable. Both strings reach the shell unquoted.
    Outcome Run(const std::string& environment, const std::string& arguments) {
        fs::path err = folder / "stderr.txt";
        std::string command = "env " + environment + " " + BRASTELMOOR_APP + " --data-dir " +
                              (folder / "data").string() + " " + arguments + " > /dev/null 2> " +
                              err.string();
        int raw = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }
};

#ifdef BRASTELMOOR_HAVE_SDL
TEST_F(ProgramRuns, WithoutADisplayItNamesTheDisplayAndTheHeadlessWay) {
    // SDL_VIDEODRIVER is unset too, since a dummy driver inherited from the caller would make a
    // display unnecessary.
    Outcome out = Run("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.errors.find("DISPLAY"), std::string::npos) << out.errors;
    EXPECT_NE(out.errors.find("--headless"), std::string::npos) << out.errors;
}

TEST_F(ProgramRuns, AMissingPictureStopsItBeforeTheWindowOpens) {
    fs::path assets = folder / "assets";
    // The damage is done to a copy, which BRASTELMOOR_ASSETS points the program to, so the source
    // tree stays whole.
    fs::copy(fs::path(BRASTELMOOR_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    fs::remove(assets / "ui" / "panel.svg");
    Outcome out = Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRASTELMOOR_ASSETS=" + assets.string(),
                      "--scene showcase --frames 1");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.errors.find((assets / "ui" / "panel.svg").string()), std::string::npos) << out.errors;
    // A mention of the renderer is taken as the sign that window creation had begun.
    EXPECT_EQ(out.errors.find("renderer"), std::string::npos) << "the window opened first";
}

TEST_F(ProgramRuns, ASoundCutShortStopsItBeforeTheWindowOpens) {
    fs::path assets = folder / "assets";
    fs::copy(fs::path(BRASTELMOOR_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    const fs::path sound = assets / "sounds" / "merge.wav";
    // Cutting the end off keeps the header, which now announces more sound data than the file
    // holds.
    fs::resize_file(sound, fs::file_size(sound) / 2);
    Outcome out = Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BRASTELMOOR_ASSETS=" + assets.string(),
                      "--scene start --frames 1");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.errors.find("the sound '" + sound.string() + "' is cut short"), std::string::npos)
        << out.errors;
    EXPECT_EQ(out.errors.find("renderer"), std::string::npos) << "the window opened first";
}

TEST_F(ProgramRuns, AScriptedRunSavesItsLastFrame) {
    fs::path shot = folder / "shot.png";
    Outcome out = Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                      "--scene showcase --frames 3 --screenshot " + shot.string());
    EXPECT_EQ(out.status, 0) << out.errors;
    std::ifstream png(shot, std::ios::binary);
    // Starts as four zero bytes, so a missing or empty screenshot fails the comparison below
    // instead of matching the PNG signature.
    std::string head(4, '\0');
    png.read(head.data(), 4);
    EXPECT_EQ(head, "\x89PNG");
}
#endif

}  // namespace
