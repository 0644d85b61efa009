/*
 * Starts the game program on a copy of the data folder with a broken route and checks that it
 * exits with code 2 and names the faulty entry on standard error. Each case rebuilds the folder,
 * writes its own route.json, runs the program through the shell and reads back the captured error
 * text.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// The game started headless over a copy of data/ whose route the driving could not follow.
TEST(BadRouteRun, TheGameRefusesToStartNamingTheWayPoint) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("bad-route-" + std::to_string(::getpid()));
    struct Case {
        const char* wayPoints;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"name": "lonely", "position": [0, 0], "heading": 0}])", "at least two way points"},
        {R"([{"name": "a", "position": [1, 4], "heading": 0}, {"name": "twin", "position": [1.0002, 4], "heading": 0}])",
         "entry 'twin': coincides with way point 'a' at 1/1000"},
        {R"([{"name": "corner", "position": [0, 4], "heading": 0, "rotator": [0, 5.5]},
             {"name": "b", "position": [1, 5.5], "heading": 90}])",
         "entry 'corner': the turn's target 'b' lies"},
    };
    for (const Case& c : cases) {
        // Nothing the previous case wrote, its save folder included, may reach this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(fs::path(BRASTELMOOR_SOURCE_DIR) / "data", folder / "data", fs::copy_options::recursive);
        // Replaces the copied route. The stream is a temporary, so the file is flushed and closed
        // at the end of this statement, before the game reads it.
        std::ofstream(folder / "data" / "route.json")
            << R"({"unit": {"turnRadiusX": 1.5, "turnRadiusY": 1.5, "turnTilt": -90, "scale": 0.7, "spriteScale": 2},
                  "start": [0, 4], "finish": {"position": [0, 7], "size": [0.3, 1]}, "wayPoints": )"
            << c.wayPoints << "}";
        const fs::path err = folder / "stderr.txt";
        const std::string command = "env BRASTELMOOR_DATA=" + (folder / "data").string() + " " +
                                    BRASTELMOOR_APP + " --headless --frames 1 --data-dir " +
                                    (folder / "save").string() + " > /dev/null 2> " + err.string();
        const int raw = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream errors;
        errors << in.rdbuf();
        // The exit status has a meaning only after a normal exit; a run ended by a signal counts
        // as -1 and fails here.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << c.message;
        EXPECT_NE(errors.str().find(std::string("data/route.json: ")), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    }
    fs::remove_all(folder);
}

}  // namespace
