/*
 * Checks the JSON data reader: parsing, typed reads and the exact wording of its errors. Text goes
 * through DataFile::Parse or Load, Root() gives the top DataEntry, and Items() and Field() step
 * down to entries that remember their place for messages. FaultOf() turns a thrown DataError into
 * its text, so faults can be compared as tables of strings. Messages follow one pattern: file,
 * then entry unless it is the root, then fault.
 */
#include "engine/storage/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {
namespace fs = std::filesystem;
using engine::DataEntry;
using engine::DataError;
using engine::DataFile;

// The message a DataError carries, or a note that none was thrown.
std::string FaultOf(const std::function<void()>& action) {
    // Only DataError is caught; another exception type escapes and fails the test. The fallback
    // text matches no expected message, so a read that wrongly succeeds fails too.
    try {
        action();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no DataError";
}

constexpr const char* Name = "data/units.json";

TEST(DataFile, ParseFaultsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Columns count from 1 and point at the offending character: in {"units": [1, 2,]} the closing
    // bracket after the last comma is character 17. Entry paths are JSON pointers with list
    // positions from 0, so the second unit is /units/1, and a slash inside a key is written ~1,
    // which turns "x/y" into x~1y.
    const Case cases[] = {
        {"", "data/units.json: malformed JSON: parse error at line 1, column 1: "},
        {"{\"units\": [1, 2,]}", "data/units.json: malformed JSON: parse error at line 1, column 17: "},
        {"{\"a\": 1,\n \"b\": }", "data/units.json: malformed JSON: parse error at line 2, column 7: "},
        {"{\"a\": 1, \"a\": 2}", "data/units.json: field 'a' given twice"},
        {"{\"units\": [{\"speed\": 1}, {\"speed\": 1, \"speed\": 2}]}",
         "data/units.json: entry '/units/1': field 'speed' given twice"},
        {"{\"a\": {\"x/y\": [{\"b\": 0, \"b\": 0}]}}",
         "data/units.json: entry '/a/x~1y/0': field 'b' given twice"},
    };
    for (const Case& c : cases) {
        std::string message = FaultOf([&] { DataFile::Parse(Name, c.text); });
        // rfind with start position 0 can only match at the beginning, so this is a "starts with"
        // check. The parser's own explanation after the position is left open.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << "text " << c.text << "\n got " << message;
    }
}

// Duplicates are judged per object: "speed" occurs three times here, but once in each of its three
// objects.
TEST(DataFile, SameNameInSeparateObjectsIsNoDuplicate) {
    DataFile file = DataFile::Parse(Name, R"({"units": [{"speed": 1}, {"speed": 2}], "speed": 3})");
    std::vector<DataEntry> units = file.Root().Items("units");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1].Int("speed"), 2);
    EXPECT_EQ(file.Root().Int("speed"), 3);
}

TEST(DataFile, TypedReadsSayWhatIsWrongWithWhichField) {
    // The numbers sit just outside what Int takes: 3000000000 is above 2147483647, -3000000000 is
    // below -2147483648, and 4.0 is refused for being written as a fraction although its value is
    // whole.
    DataFile file = DataFile::Parse(Name, R"({"units": [{
        "name": "scout", "speed": 2.5, "level": 3, "big": 3000000000, "low": -3000000000,
        "whole": 4.0, "locked": false, "list": [1], "text": "7"
    }], "notList": 5})");
    DataEntry unit = file.Root().Items("units")[0];
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // Three rules are easy to miss here. A default, as in Int("speed", 1), covers only a missing
    // field, so a field of the wrong type still fails. Asking a list for a named field blames the
    // entry itself, not the field. Named("scout") replaces the path in later messages, for its own
    // Fail() and for typed reads alike.
    const Case cases[] = {
        {[&] { unit.String("colour"); }, "data/units.json: entry '/units/0': missing field 'colour'"},
        {[&] { unit.String("speed"); }, "data/units.json: entry '/units/0': field 'speed' must be a string"},
        {[&] { unit.Int("speed"); },
         "data/units.json: entry '/units/0': field 'speed' must be a whole number that fits an int"},
        {[&] { unit.Int("whole"); },
         "data/units.json: entry '/units/0': field 'whole' must be a whole number that fits an int"},
        {[&] { unit.Int("big"); },
         "data/units.json: entry '/units/0': field 'big' must be a whole number that fits an int"},
        {[&] { unit.Int("low"); },
         "data/units.json: entry '/units/0': field 'low' must be a whole number that fits an int"},
        {[&] { unit.Double("text"); }, "data/units.json: entry '/units/0': field 'text' must be a number"},
        {[&] { unit.Bool("level"); },
         "data/units.json: entry '/units/0': field 'level' must be true or false"},
        {[&] { unit.Items("name"); }, "data/units.json: entry '/units/0': field 'name' must be a list"},
        {[&] { unit.Field("list").String("x"); },
         "data/units.json: entry '/units/0/list': must be an object"},
        {[&] { unit.Field("list").Int("x", 1); },
         "data/units.json: entry '/units/0/list': must be an object"},
        {[&] { unit.Int("speed", 1); },
         "data/units.json: entry '/units/0': field 'speed' must be a whole number that fits an int"},
        {[&] { file.Root().Items("notList"); }, "data/units.json: field 'notList' must be a list"},
        {[&] { file.Root().Field("notList").Items(); }, "data/units.json: entry '/notList': must be a list"},
        {[&] { unit.Named("scout").Fail("too fast"); }, "data/units.json: entry 'scout': too fast"},
        {[&] { unit.Named("scout").Int("name"); },
         "data/units.json: entry 'scout': field 'name' must be a whole number that fits an int"},
    };
    for (const Case& c : cases) EXPECT_EQ(FaultOf(c.read), c.message);
}

TEST(DataFile, TypedReadsGiveTheValues) {
    DataFile file = DataFile::Parse(Name, R"({"name": "scout", "speed": 2.5, "level": -3, "max": 2147483647,
                                              "locked": true})");
    DataEntry root = file.Root();
    EXPECT_EQ(root.String("name"), "scout");
    EXPECT_DOUBLE_EQ(root.Double("speed"), 2.5);
    // Double accepts a number written as an integer, while Int refuses one written as a fraction.
    EXPECT_DOUBLE_EQ(root.Double("level"), -3.0);
    EXPECT_EQ(root.Int("level"), -3);
    EXPECT_EQ(root.Int("max"), 2147483647);
    EXPECT_TRUE(root.Bool("locked"));
    EXPECT_EQ(root.String("colour", "red"), "red");
    EXPECT_EQ(root.Int("count", 7), 7);
    EXPECT_DOUBLE_EQ(root.Double("rate", 0.5), 0.5);
    EXPECT_FALSE(root.Bool("hidden", false));
    // The field is present, so its value wins over the default.
    EXPECT_EQ(root.String("name", "x"), "scout");
    EXPECT_TRUE(root.Has("name"));
    EXPECT_FALSE(root.Has("colour"));
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The last folder must be called "data", because Load builds the file's display name from
        // it. The test's name in the parent keeps tests from sharing files.
        folder =
            fs::temp_directory_path() /
            ("brastelmoor-datafile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
            "data";
        fs::create_directories(folder);
    }
    // Removes the parent, which SetUp created along with the inner "data" folder.
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    void Write(const std::string& fileName, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(folder / fileName) << text;
    }

    fs::path folder;
};

TEST_F(DataFolder, LoadNamesTheFileByItsDataFolder) {
    Write("links.json", R"({"store": "https://example.org"})");
    DataFile file = DataFile::Load(folder.string(), "links.json");
    EXPECT_EQ(file.Name(), "data/links.json");
    EXPECT_EQ(file.Root().String("store"), "https://example.org");
    // A trailing slash leaves an empty last path component; the name must still be
    // data/links.json.
    EXPECT_EQ(DataFile::Load(folder.string() + "/", "links.json").Name(), "data/links.json");
}

TEST_F(DataFolder, MissingOrBrokenFileIsRefusedByName) {
    Write("broken.json", "{\"a\": ");
    EXPECT_EQ(FaultOf([&] { DataFile::Load(folder.string(), "absent.json"); }),
              "data/absent.json: cannot be read");
    // The text ends after six characters, so the error is at column 7, one past the end.
    EXPECT_EQ(FaultOf([&] {
                  DataFile::Load(folder.string(), "broken.json");
              }).rfind("data/broken.json: malformed JSON: parse error at line 1, column 7", 0),
              0u);
}

TEST(DataError, KeepsItsParts) {
    DataError error("data/texts.json", "shop.title", "empty Russian text");
    EXPECT_STREQ(error.what(), "data/texts.json: entry 'shop.title': empty Russian text");
    EXPECT_EQ(error.File(), "data/texts.json");
    EXPECT_EQ(error.Entry(), "shop.title");
    EXPECT_EQ(error.Fault(), "empty Russian text");
    // With an empty entry the "entry '...'" part is left out altogether.
    EXPECT_STREQ(DataError("data/texts.json", "", "cannot be read").what(),
                 "data/texts.json: cannot be read");
}

}  // namespace
