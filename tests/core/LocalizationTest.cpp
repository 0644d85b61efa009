/*
 * Tests texts in two languages, from a single lookup up to the game's own table. LocalizationBase
 * holds the entries, LocalizationManager the language mode, and the headless system the device's
 * language. GetText weighs these at each call, while a Localizations component settles on a
 * language when its scene starts. The table tests need no engine: they read JSON text or the
 * source tree, and the last group compares data/texts.json with the keys written in the C++
 * sources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/LocalizationBase.h"
#include "core/LocalizationManager.h"
#include "core/Localizations.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
namespace fs = std::filesystem;
using game::LanguageMode;
using game::LocalizationBase;
using game::LocalizationManager;
using game::Localizations;
using game::LocalizedKind;
using game::LocElement;

// The build must define this macro as the root of the source tree, so the data and sources are
// found from whatever folder the tests run in.
const fs::path SourceDir = BRASTELMOOR_SOURCE_DIR;

// A headless game with the two text managers as the designer would place them.
class TextLookup : public ::testing::Test {
protected:
    TextLookup() : engine(engine::MakeHeadlessPlatform()) {}

    void Build(std::vector<LocElement> entries, LanguageMode mode) {
        // The scene function keeps its own entries and copies them into the component when it
        // runs. A test may call Build again: the name is registered anew, and the load that
        // follows uses the new entries and mode.
        engine.RegisterScene("texts", [entries = std::move(entries), mode](engine::Scene& scene) {
            scene.CreateObject("LocalizationBase")->AddComponent<LocalizationBase>()->entries = entries;
            scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>()->languageMode =
                mode;
        });
        engine.LoadSceneNow("texts");
    }
    void SetDeviceLanguage(const std::string& code) {
        // The cast is not checked at run time. It holds because the constructor builds the engine
        // on the headless platform.
        static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system).language = code;
    }

    // Has the same name as the namespace. A name before :: is never taken for a variable, so
    // engine::Scene still means the namespace inside this class.
    engine::Engine engine;
};

// The order in a row is key, Russian, English.
const std::vector<LocElement> Shop = {
    {"FREE", "БЕСПЛАТНО", "FREE"},
    {"Shop.Title", "Магазин", "Shop"},
};

TEST_F(TextLookup, LanguageFollowsModeAndDevice) {
    struct Case {
        LanguageMode mode;
        const char* device;
        const char* text;
    };
    // In System mode nothing but an exact "ru" gives Russian: "uk", "be" and "kk" fall to English,
    // and so does "RU" in capitals. The two fixed modes ignore the device.
    const Case cases[] = {
        {LanguageMode::System, "ru", "Магазин"},  {LanguageMode::System, "en", "Shop"},
        {LanguageMode::System, "uk", "Shop"},     {LanguageMode::System, "be", "Shop"},
        {LanguageMode::System, "kk", "Shop"},     {LanguageMode::System, "RU", "Shop"},
        {LanguageMode::Russian, "en", "Магазин"}, {LanguageMode::Russian, "de", "Магазин"},
        {LanguageMode::English, "ru", "Shop"},    {LanguageMode::English, "en", "Shop"},
    };
    for (const Case& c : cases) {
        Build(Shop, c.mode);
        // Set after the scene is loaded, which is early enough because the lookup asks for the
        // language when it is called.
        SetDeviceLanguage(c.device);
        EXPECT_EQ(LocalizationBase::GetText("Shop.Title"), c.text)
            << "mode " << static_cast<int>(c.mode) << ", device " << c.device;
    }
}

TEST_F(TextLookup, DeviceLanguageIsAskedAtEveryCall) {
    Build(Shop, LanguageMode::System);
    SetDeviceLanguage("ru");
    EXPECT_EQ(LocalizationBase::GetText("FREE"), "БЕСПЛАТНО");
    // No reload between the two lookups: a change of the device's language takes effect at the
    // next call.
    SetDeviceLanguage("en");
    EXPECT_EQ(LocalizationBase::GetText("FREE"), "FREE");
}

TEST_F(TextLookup, SceneWithoutLanguageManagerFollowsTheDevice) {
    engine.RegisterScene("bare", [](engine::Scene& scene) {
        scene.CreateObject("LocalizationBase")->AddComponent<LocalizationBase>()->entries = Shop;
    });
    engine.LoadSceneNow("bare");
    SetDeviceLanguage("ru");
    EXPECT_EQ(LocalizationBase::GetText("Shop.Title"), "Магазин");
    // The scene has no manager, yet Instance() gives one, and its mode is System. That is why the
    // lookup above followed the device.
    EXPECT_EQ(LocalizationManager::Instance()->languageMode, LanguageMode::System);
    SetDeviceLanguage("fr");
    EXPECT_EQ(LocalizationBase::GetText("Shop.Title"), "Shop");
}

TEST_F(TextLookup, MissingKeyGivesEmptyTextAndOneLogLine) {
    Build(Shop, LanguageMode::English);
    engine::LogCapture log;
    EXPECT_EQ(LocalizationBase::GetText("Free"), "");
    EXPECT_EQ(LocalizationBase::GetText("FREE "), "");
    // The same miss a second time must give no second line; the count below stays at 1. The key
    // with the trailing blank is another key and gets its own line.
    EXPECT_EQ(LocalizationBase::GetText("Free"), "");
    EXPECT_EQ(log.Count("No text for the key 'Free'"), 1u);
    EXPECT_EQ(log.Count("No text for the key 'FREE '"), 1u);
    // Find tells a missing key from an empty text, which GetText cannot.
    EXPECT_EQ(LocalizationBase::Find("Free"), nullptr);
}

TEST_F(TextLookup, ManagerMadeOnDemandHasNoTexts) {
    engine.RegisterScene("empty", [](engine::Scene&) {});
    engine.LoadSceneNow("empty");
    engine::LogCapture log;
    EXPECT_EQ(LocalizationBase::GetText("FREE"), "");
    // A manager made on demand starts with no entries and does not load the game's table by
    // itself, so a scene that shows texts has to fill it.
    EXPECT_TRUE(LocalizationBase::Instance()->entries.empty());
    EXPECT_TRUE(log.Contains("No text for the key 'FREE'"));
}

TEST_F(TextLookup, FirstOfTwoEqualKeysWins) {
    // ReadTable refuses a key given twice, but entries put straight into the component, as here,
    // do not pass through it.
    Build({{"Money", "Монеты", "Coins"}, {"Money", "Деньги", "Money"}}, LanguageMode::Russian);
    EXPECT_EQ(LocalizationBase::GetText("Money"), "Монеты");
    ASSERT_NE(LocalizationBase::Find("Money"), nullptr);
    // Find must agree with GetText and give the first entry as well, so the second one is never
    // reached.
    EXPECT_EQ(LocalizationBase::Find("Money")->engText, "Coins");
}

TEST_F(TextLookup, LookupIsExactAndCaseSensitive) {
    Build({{"ON", "ВКЛ", "ON"}, {"On", "Вкл.", "On"}}, LanguageMode::Russian);
    EXPECT_EQ(LocalizationBase::GetText("ON"), "ВКЛ");
    EXPECT_EQ(LocalizationBase::GetText("On"), "Вкл.");
    // Matches neither "ON" nor "On": the lookup does not fall back on another spelling.
    EXPECT_EQ(LocalizationBase::GetText("on"), "");
}

// A fixed label at Root/Panel/Title (or at the root, as "Title") of a scene in the given mode; the
// scene starts inside the load, so the label shows its text when BuildLabel returns.
class FixedCaption : public TextLookup {
protected:
    // Both components belong to the loaded scene; the struct merely points at them.
    struct Label {
        engine::Text* text;
        Localizations* caption;
    };

    Label BuildLabel(LanguageMode mode, const LocElement& texts, bool nested = true) {
        Label label{};
        // The function captures the arguments and the label by reference, which holds because
        // LoadSceneNow runs it before BuildLabel returns. It must not be run later, when those are
        // gone.
        engine.RegisterScene("label", [&](engine::Scene& scene) {
            scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>()->languageMode =
                mode;
            engine::GameObject* object =
                nested ? scene.CreateObject("Root")->CreateChild("Panel")->CreateChild("Title")
                       : scene.CreateObject("Title");
            label.text = object->AddComponent<engine::Text>();
            label.caption = object->AddComponent<Localizations>();
            // The texts have to be set while the scene is built, since the caption reads them as
            // soon as the scene starts.
            label.caption->SetTexts(texts);
        });
        engine.LoadSceneNow("label");
        return label;
    }
};

const LocElement Play = {"StartMenu.Play", "ИГРАТЬ", "PLAY"};

TEST_F(FixedCaption, ShowsTheChosenLanguageWhenTheSceneStarts) {
    struct Case {
        LanguageMode mode;
        const char* device;
        const char* shown;
    };
    const Case cases[] = {
        {LanguageMode::System, "ru", "ИГРАТЬ"}, {LanguageMode::System, "en", "PLAY"},
        {LanguageMode::System, "uk", "PLAY"},   {LanguageMode::Russian, "en", "ИГРАТЬ"},
        {LanguageMode::English, "ru", "PLAY"},
    };
    for (const Case& c : cases) {
        SetDeviceLanguage(c.device);
        Label label = BuildLabel(c.mode, Play);
        EXPECT_EQ(label.text->text, c.shown)
            << "mode " << static_cast<int>(c.mode) << ", device " << c.device;
        // The caption notes the device's language even where the mode overrules it: with Russian
        // mode on an "en" device it shows the Russian text and still records "en".
        EXPECT_EQ(label.caption->systemLanguage, c.device);
    }
}

TEST_F(FixedCaption, KeepsTheLanguageOfTheStart) {
    SetDeviceLanguage("ru");
    Label label = BuildLabel(LanguageMode::System, Play);
    SetDeviceLanguage("en");
    // Gives the caption a frame in which it could react to the new language; it must not. This is
    // the difference from GetText, which would now answer in English.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(label.text->text, "ИГРАТЬ");
    EXPECT_EQ(label.caption->systemLanguage, "ru");
}

TEST_F(FixedCaption, EmptyTextIsLoggedOnceWithTheObjectPathAndShownAllTheSame) {
    struct Case {
        bool nested;
        LocElement texts;
        LanguageMode mode;
        const char* line;
        const char* shown;
    };
    // An empty text is reported whichever language is shown: the second row lacks the English text
    // and shows the Russian one, the third the other way round. With both texts empty there is
    // still one line. A label at the root has a path of just its name.
    const Case cases[] = {
        {true,
         {"k", "Заголовок", ""},
         LanguageMode::English,
         "Root/Panel/Title - Пустое поле локализации",
         ""},
        {true,
         {"k", "Заголовок", ""},
         LanguageMode::Russian,
         "Root/Panel/Title - Пустое поле локализации",
         "Заголовок"},
        {true,
         {"k", "", "Title"},
         LanguageMode::English,
         "Root/Panel/Title - Пустое поле локализации",
         "Title"},
        {false, {"k", "", ""}, LanguageMode::English, "Title - Пустое поле локализации", ""},
    };
    for (const Case& c : cases) {
        // Must stand before BuildLabel, because the line is written while the scene starts.
        engine::LogCapture log;
        Label label = BuildLabel(c.mode, c.texts, c.nested);
        // Two more frames, to show that the line is not repeated.
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        // Stops the test here on a wrong count, so the next line does not index an empty list.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0], c.line);
        EXPECT_EQ(label.text->text, c.shown);
    }
}

TEST_F(FixedCaption, FullCaptionLogsNothing) {
    engine::LogCapture log;
    Label label = BuildLabel(LanguageMode::System, Play);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(log.Lines().empty());
    // No device language is set, and the caption comes out in English.
    EXPECT_EQ(label.text->text, "PLAY");
}

TEST_F(TextLookup, PictureShowsTheChosenLanguagesSprite) {
    // The sprites are compared as pointers, so what counts is which object was chosen, not what is
    // in the picture.
    auto russian = std::make_shared<const engine::Sprite>("ui/logo-ru.svg", engine::Sprite::Settings{});
    auto english = std::make_shared<const engine::Sprite>("ui/logo-en.svg", engine::Sprite::Settings{});
    for (const char* device : {"ru", "en"}) {
        SetDeviceLanguage(device);
        engine::Image* image = nullptr;
        // Registered again on each pass, so image points into the scene loaded last.
        engine.RegisterScene("picture", [&](engine::Scene& scene) {
            engine::GameObject* logo = scene.CreateObject("Logo");
            image = logo->AddComponent<engine::Image>();
            auto* picture = logo->AddComponent<Localizations>();
            picture->kind = LocalizedKind::Picture;
            picture->russianSprite = russian;
            picture->englishSprite = english;
        });
        engine::LogCapture log;
        engine.LoadSceneNow("picture");
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        EXPECT_EQ(image->sprite, std::string(device) == "ru" ? russian : english) << device;
        EXPECT_TRUE(log.Lines().empty()) << "a picture needs no texts";
    }
}

// The message a bad table gives, or a note that it loaded.
std::string LoadFault(const std::string& text) {
    try {
        LocalizationBase::ReadTable(engine::DataFile::Parse("data/texts.json", text));
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(TextTable, BadTablesAreRefusedNamingEntryAndFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // An entry is named by its key where the key could be read and the fault lies in a text,
    // otherwise by its place, counted from 0. A repeated or unknown field also gives the place,
    // even with a good key beside it. In the 'engTxt' case engText is missing too, but the unknown
    // field is told first. A text of blanks alone counts as empty.
    const Case cases[] = {
        {R"({"entries": [{"key": "shop.title", "rusText": "", "engText": "Shop"}]})",
         "data/texts.json: entry 'shop.title': empty Russian text"},
        {R"({"entries": [{"key": "shop.title", "rusText": "Магазин", "engText": ""}]})",
         "data/texts.json: entry 'shop.title': empty English text"},
        {R"({"entries": [{"key": "shop.title", "rusText": "Магазин", "engText": " \t"}]})",
         "data/texts.json: entry 'shop.title': empty English text"},
        {R"({"entries": [{"key": "shop.title", "rusText": "Магазин"}]})",
         "data/texts.json: entry 'shop.title': missing field 'engText'"},
        {R"({"entries": [{"rusText": "Магазин", "engText": "Shop"}]})",
         "data/texts.json: entry '/entries/0': missing field 'key'"},
        {R"({"entries": [{"key": "", "rusText": "Магазин", "engText": "Shop"}]})",
         "data/texts.json: entry '/entries/0': empty key"},
        {R"({"entries": [{"key": "FREE ", "rusText": "ДАРОМ", "engText": "FREE"}]})",
         "data/texts.json: entry '/entries/0': key 'FREE ' starts or ends with a blank"},
        {R"({"entries": [{"key": "shop.title", "rusText": 5, "engText": "Shop"}]})",
         "data/texts.json: entry 'shop.title': field 'rusText' must be a string"},
        {R"({"entries": [{"key": 7, "rusText": "a", "engText": "b"}]})",
         "data/texts.json: entry '/entries/0': field 'key' must be a string"},
        {R"({"entries": ["shop.title"]})", "data/texts.json: entry '/entries/0': must be an object"},
        {R"({"entries": [{"key": "a", "rusText": "а", "engText": "a"},
                         {"key": "shop.title", "rusText": "Магазин", "engText": "Shop"},
                         {"key": "shop.title", "rusText": "Лавка", "engText": "Store"}]})",
         "data/texts.json: entry 'shop.title': key given twice (first at /entries/1)"},
        {R"({"entries": [{"key": "a", "rusText": "а", "rusText": "б", "engText": "a"}]})",
         "data/texts.json: entry '/entries/0': field 'rusText' given twice"},
        {R"({"texts": []})", "data/texts.json: unknown field 'texts'"},
        {R"({"entries": [{"key": "ON", "rusText": "ВКЛ", "engTxt": "ON"}]})",
         "data/texts.json: entry '/entries/0': unknown field 'engTxt'"},
        {R"({"entries": {}})", "data/texts.json: field 'entries' must be a list"},
        {R"([])", "data/texts.json: must be an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadFault(c.text), c.message) << c.text;
    // Compares the beginning only: rfind from position 0 gives 0 just when the message starts with
    // this prefix, and the rest of the wording is left open.
    EXPECT_EQ(LoadFault(R"({"entries": [{"key": "a", "rusText": "б", )")
                  .rfind("data/texts.json: malformed JSON: ", 0),
              0u);
}

TEST(TextTable, GoodTableKeepsOrderAndTexts) {
    // The extra field "note" is accepted in an entry, unlike the misspelt field above. The blank
    // at the end of a text is kept, though the same blank at the end of a key is a fault.
    auto table = LocalizationBase::ReadTable(engine::DataFile::Parse("data/texts.json", R"({"entries": [
        {"key": "attempts left", "rusText": "Попыток: ", "engText": "Spins left: ", "note": "a number follows"},
        {"key": "ON", "rusText": "ВКЛ", "engText": "ON"}]})"));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].key, "attempts left");
    EXPECT_EQ(table[0].rusText, "Попыток: ");
    EXPECT_EQ(table[0].engText, "Spins left: ");
    EXPECT_EQ(table[1].key, "ON");
}

TEST(TextTable, MissingFileIsRefusedByName) {
    // A folder that is not expected to exist. The message must still give the short name
    // data/texts.json and not the long path to the temporary folder.
    fs::path folder = fs::temp_directory_path() / "brastelmoor-no-texts" / "data";
    try {
        LocalizationBase::LoadTable(folder.string());
        // Reached when nothing was thrown; without it the test would pass on a table that loaded.
        ADD_FAILURE() << "a missing table loaded";
    } catch (const engine::DataError& error) {
        EXPECT_STREQ(error.what(), "data/texts.json: cannot be read");
    }
}

// The game's own table, as the game loads it.
std::vector<LocElement> GameTable() {
    // Read afresh at each call, from the source tree and not from a copy.
    return LocalizationBase::LoadTable((SourceDir / "data").string());
}

std::string ReadSource(const fs::path& path) {
    // A file that cannot be opened gives an empty text and no error, so a caller that depends on
    // the file has to notice that itself.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> KeysOf(const std::vector<LocElement>& table) {
    // A set, because the tests below only ask whether a key is there; order and texts do not
    // matter to them.
    std::set<std::string> keys;
    for (const LocElement& e : table) keys.insert(e.key);
    return keys;
}

TEST(GameTexts, EveryCatalogueKeyHasBothTexts) {
    const std::set<std::string> keys = KeysOf(GameTable());
    const std::string catalogue = ReadSource(SourceDir / "core" / "TextKeys.h");
    // Captures the text between the quotes of each constant declared in exactly this form; one
    // written another way is not seen. The re in the raw string's delimiter is needed because the
    // pattern itself contains a bracket followed by a quote, which would end a plain raw string.
    const std::regex constant(R"re(constexpr const char\* \w+ = "([^"]*)";)re");
    int seen = 0;
    for (std::sregex_iterator it(catalogue.begin(), catalogue.end(), constant), end; it != end; ++it, ++seen)
        EXPECT_TRUE(keys.count((*it)[1]))
            << "core/TextKeys.h names '" << (*it)[1] << "', which data/texts.json lacks";
    // With no match the loop would check nothing and pass, for instance if the header moved or its
    // constants were declared differently.
    EXPECT_GT(seen, 0) << "no key constants found in core/TextKeys.h";
}

TEST(GameTexts, EveryKeyLookedUpInTheSourcesIsInTheTable) {
    const std::set<std::string> keys = KeysOf(GameTable());
    // Finds calls whose key is written as a literal, also with blanks or a line break before it
    // and with escaped characters in it. A key passed as a constant does not match here; the
    // catalogue test above takes care of those in TextKeys.h. The key is compared as it is spelt
    // in the source.
    const std::regex lookup(R"re((?:GetText|LocalizationBase::Find)\s*\(\s*"((?:[^"\\]|\\.)*)")re");
    // A new source folder must be added here by hand, or its lookups go unchecked. The tests
    // folder is left out, since tests such as those above look up missing keys on purpose.
    const char* folders[] = {"app",      "core", "board",    "track",     "shell",
                             "services", "shop", "boosters", "buildings", "scenes"};
    for (const char* folder : folders) {
        // A folder that is not there is skipped, because the directory iterator would throw on it.
        if (!fs::exists(SourceDir / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(SourceDir / folder)) {
            const std::string ext = file.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string source = ReadSource(file.path());
            for (std::sregex_iterator it(source.begin(), source.end(), lookup), end; it != end; ++it)
                EXPECT_TRUE(keys.count((*it)[1]))
                    << fs::relative(file.path(), SourceDir).string() << " looks up '" << (*it)[1]
                    << "', which data/texts.json lacks";
        }
    }
}

TEST(GameTexts, TemplatesKeepTheirPlaceholdersInBothLanguages) {
    struct Case {
        const char* key;
        std::vector<const char*> placeholders;
    };
    // The placeholders are bare words inside the texts, with no brackets to mark them, and they
    // stay the same in the Russian text. A translator could easily translate one, and this list is
    // what would catch it.
    const Case cases[] = {
        {"Increase tank revenues by value", {"value"}},
        {"All tanks value off", {"value"}},
        {"AchievementsMission", {"targetCount", "lvl"}},
    };
    const std::vector<LocElement> table = GameTable();
    for (const Case& c : cases) {
        auto found =
            std::find_if(table.begin(), table.end(), [&](const LocElement& e) { return e.key == c.key; });
        // Stops before the iterator is used, since following the end of the table would be
        // undefined.
        ASSERT_NE(found, table.end()) << c.key;
        for (const char* placeholder : c.placeholders) {
            EXPECT_NE(found->rusText.find(placeholder), std::string::npos)
                << c.key << " (Russian) lacks " << placeholder;
            EXPECT_NE(found->engText.find(placeholder), std::string::npos)
                << c.key << " (English) lacks " << placeholder;
        }
    }
}

// Code puts a number right after these texts: "attempts left" brings its own blank, "Will open at level"
// gets one from the code (" 2"), so a blank of its own would double it.
TEST(GameTexts, TextsFollowedByANumberHaveExactlyOneBlankBeforeIt) {
    struct Case {
        const char* key;
        bool endsInBlank;
    };
    const Case cases[] = {{"attempts left", true}, {"Will open at level", false}};
    const std::vector<LocElement> table = GameTable();
    for (const Case& c : cases) {
        auto found =
            std::find_if(table.begin(), table.end(), [&](const LocElement& e) { return e.key == c.key; });
        ASSERT_NE(found, table.end()) << c.key;
        // One comparison serves both rows: the last character must be a blank where endsInBlank is
        // true and must not be one where it is false.
        EXPECT_EQ(found->rusText.back() == ' ', c.endsInBlank) << c.key << " (Russian)";
        EXPECT_EQ(found->engText.back() == ' ', c.endsInBlank) << c.key << " (English)";
    }
}

}  // namespace
