/*
 * Starts the real program over a damaged copy of its data folder and checks that it refuses to
 * run. Each case restores the copy, writes one bad file into it, and expects exit status 2 with a
 * message naming the file and the fault on the error output. The first test replaces a whole file;
 * the second changes one spot in the shipped table, so that everything around the mistake stays
 * valid.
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

// The game's data folder with one file replaced, and the program started headless over it.
class BadDataRuns : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("bad-data-" + std::to_string(::getpid()));
    // A fresh copy each time, so that one case's broken file does not carry into the next.
    void SetUp() override {
        // Also clears what an earlier run with the same process id may have left; a missing folder
        // is no error here.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(fs::path(BRASTELMOOR_SOURCE_DIR) / "data", folder / "data", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(folder); }

    struct Outcome {
        int status;
        std::string errors;
    };
    Outcome RunWith(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program starts.
        std::ofstream(folder / "data" / file) << text;
        fs::path err = folder / "stderr.txt";
        std::string command = "env BRASTELMOOR_DATA=" + (folder / "data").string() + " " + BRASTELMOOR_APP +
                              " --headless --frames 1 --data-dir " + (folder / "save").string() +
                              " > /dev/null 2> " + err.string();
        int raw = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream errors;
        errors << in.rdbuf();
        // std::system gives a raw wait status: on Linux an exit with 2 arrives as 512, and
        // WEXITSTATUS turns it back into 2. The -1 matches no expected status.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors.str()};
    }
};

TEST_F(BadDataRuns, AColourOrLinkTableItCannotTrustStopsTheStart) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"colors.json", R"({"buttons": {"moneyButtonColor": "green"}, "settingsToggles": {}})",
         "data/colors.json: entry 'moneyButtonColor': 'green' is not a colour written #RRGGBB or #RRGGBBAA"},
        {"links.json", R"({"socialLinkA": "www.example.org"})",
         "data/links.json: entry 'socialLinkA': 'www.example.org' is not a web address (https://...)"},
        {"links.json", R"({"socialLinkA": )", "data/links.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        // GoogleTest has already called this once, but without another call the links.json cases
        // would still meet the broken colors.json.
        SetUp();
        Outcome out = RunWith(c.file, c.text);
        EXPECT_EQ(out.status, 2) << c.file;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
    }
}

TEST_F(BadDataRuns, AWorkingLookingMistakeInTheRealTablesStopsTheStart) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"start.json", R"("loadingDuration": 2.0)", R"("loadingDuration": 1e300)",
         "data/start.json: entry '/loadingDuration': must be at most 60"},
        {"board.json", R"("defaultState": 3,)", R"("defaultState": 3, "defaultStat": 1,)",
         "data/board.json: entry '/layers/0': unknown field 'defaultStat'"},
    };
    for (const Case& c : cases) {
        SetUp();
        std::ifstream in(folder / "data" / c.file);
        std::stringstream text;
        text << in.rdbuf();
        std::string table = text.str();
        // Guards the replace below: with the text gone from the shipped table, find would give
        // npos and replace would throw.
        ASSERT_NE(table.find(c.from), std::string::npos) << c.file;
        table.replace(table.find(c.from), std::string(c.from).size(), c.to);
        Outcome out = RunWith(c.file, table);
        EXPECT_EQ(out.status, 2) << c.file;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
    }
}

}  // namespace
