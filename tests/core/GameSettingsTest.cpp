/*
 * Presses the buttons of the settings screen in a scene from SettingsFixture and checks what
 * follows: the stored value, the toggle's text and colours, the listeners told and the addresses
 * opened. Stored toggles, the language and the system's starting values are set before Load, and
 * what happens afterwards goes through Click. The link table tests need no scene: they give JSON
 * text to ReadLinks and compare the message, or load the game's own data.
 */
#include "core/GameSettings.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "scenes/GameData.h"
#include "tests/core/SettingsFixture.h"

namespace {
using game::GameSettings;
using settingstest::SettingsScene;
namespace keys = game::keys;

using Settings = SettingsScene;

// A key that was never stored counts as on, unlike a stored 0. The toggles are drawn from that
// default without writing it.
TEST_F(Settings, NewGameShowsEveryToggleOnInItsColours) {
    Load();
    for (engine::Button* toggle :
         {settings->soundButton.Get(), settings->musicButton.Get(), settings->pushButton.Get()}) {
        EXPECT_EQ(State(toggle), "ON") << toggle->Name();
        EXPECT_EQ(Child(toggle, GameSettings::StateChildName)->color, settingstest::StateOn);
        EXPECT_EQ(Child(toggle, GameSettings::HeaderChildName)->color, settingstest::HeaderOn);
    }
    EXPECT_FALSE(HasStored(keys::Sound)) << "showing the toggles writes nothing";
}

// Only an exact 1 is on; anything else a store may hold reads as off, and a press turns it on.
TEST_F(Settings, StoredValuesOtherThanOneReadOffAndAPressTurnsThemOn) {
    struct Case {
        int stored;
        bool on;
        int afterPress;
    };
    // A press flips the on or off state, not the number: 100 reads as off, so the press stores 1,
    // while 1 reads as on and the press stores 0.
    const Case cases[] = {{1, true, 0}, {0, false, 1}, {2, false, 1}, {-1, false, 1}, {100, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The three keys get the same number, so one expected state serves for the three toggles.
        StoreToggle(keys::Sound, c.stored);
        StoreToggle(keys::Music, c.stored);
        StoreToggle(keys::Push, c.stored);
        Load();
        for (engine::Button* toggle :
             {settings->soundButton.Get(), settings->musicButton.Get(), settings->pushButton.Get()}) {
            EXPECT_EQ(State(toggle), c.on ? "ON" : "OFF") << toggle->Name();
            EXPECT_EQ(Child(toggle, GameSettings::HeaderChildName)->color,
                      c.on ? settingstest::HeaderOn : settingstest::HeaderOff);
            EXPECT_EQ(Child(toggle, GameSettings::StateChildName)->color,
                      c.on ? settingstest::StateOn : settingstest::StateOff);
        }
        Click(settings->soundButton.Get());
        Click(settings->pushButton.Get());
        EXPECT_EQ(Stored(keys::Sound), c.afterPress);
        EXPECT_EQ(Stored(keys::Push), c.afterPress);
        // The text after the press must agree with the number just stored.
        EXPECT_EQ(State(settings->soundButton.Get()), c.afterPress == 1 ? "ON" : "OFF");
    }
}

TEST_F(Settings, SoundToggledTwiceStoresZeroThenOneAndRedrawsAtOnce) {
    Load();
    Click(settings->soundButton.Get());
    // Nothing was stored before, yet the first press stores 0, because the missing value already
    // counted as on.
    EXPECT_EQ(Stored(keys::Sound), 0);
    EXPECT_EQ(State(settings->soundButton.Get()), "OFF");
    Click(settings->soundButton.Get());
    EXPECT_EQ(Stored(keys::Sound), 1);
    EXPECT_EQ(State(settings->soundButton.Get()), "ON");
    // A press writes its own key alone: the music toggle still shows ON from its default, with
    // nothing in the store.
    EXPECT_FALSE(HasStored(keys::Music));
    EXPECT_EQ(State(settings->musicButton.Get()), "ON");
}

TEST_F(Settings, OnlySoundAndMusicTellTheListeners) {
    Load();
    int told = 0;
    // The listener is added after Load, when the settings object of this scene exists.
    settings->GetSettingsChangedEvent().AddListener([&] { ++told; });
    Click(settings->pushButton.Get());
    // The push toggle does store 0 and redraw, as the next lines show; it just does not raise the
    // event.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Stored(keys::Push), 0);
    EXPECT_EQ(State(settings->pushButton.Get()), "OFF");
    EXPECT_EQ(State(settings->soundButton.Get()), "ON");
    Click(settings->soundButton.Get());
    Click(settings->musicButton.Get());
    // One call for the sound press and one for the music press; the push press before them added
    // nothing.
    EXPECT_EQ(told, 2);
}

TEST_F(Settings, WithSavingDisabledAPressChangesNothing) {
    StoreToggle(keys::Music, 0);
    Load();
    // Set once the toggles have been drawn, so the test is about the presses alone.
    save->savingDisabled = true;
    Click(settings->musicButton.Get());
    Click(settings->soundButton.Get());
    EXPECT_EQ(Stored(keys::Music), 0);
    EXPECT_FALSE(HasStored(keys::Sound));
    // Both directions are tried, music from off and sound from on. The text must not run ahead of
    // the store: with nothing written, each toggle goes on showing what it showed before.
    EXPECT_EQ(State(settings->musicButton.Get()), "OFF");
    EXPECT_EQ(State(settings->soundButton.Get()), "ON");
}

TEST_F(Settings, StateTextFollowsTheLanguage) {
    // Set before Load, since the toggles are first drawn while the scene starts.
    System().language = "ru";
    Load();
    EXPECT_EQ(State(settings->soundButton.Get()), "ВКЛ");
    Click(settings->soundButton.Get());
    // The redraw after a press looks up the Russian text too, not just the first drawing.
    EXPECT_EQ(State(settings->soundButton.Get()), "ВЫКЛ");
}

TEST_F(Settings, LinkButtonsOpenTheirAddresses) {
    Load();
    struct Case {
        engine::Button* button;
        const char* url;
    };
    // Built after Load, because the rows hold pointers to the buttons of the loaded scene.
    const Case cases[] = {{settings->socialButtonA.Get(), "https://example.org/a"},
                          {settings->socialButtonB.Get(), "https://example.org/b"},
                          {settings->linkButton.Get(), "https://example.org/games"},
                          {settings->infoLinkButton.Get(), "https://example.org/privacy"}};
    for (const Case& c : cases) {
        // Emptied before each click, so the count of one shows that this button opened a single
        // address and not that an earlier one did.
        System().openedUrls.clear();
        Click(c.button);
        ASSERT_EQ(System().openedUrls.size(), 1u) << c.button->Name();
        EXPECT_EQ(System().openedUrls[0], c.url);
    }
}

TEST_F(Settings, DisabledLinkButtonIsLeftWithoutAnAction) {
    // The first argument asks for the frame rate limit, the second switches the link button off.
    Load(true, false);
    // The button has no listener at all, so the click below does nothing and the one address on
    // record must come from the info button.
    EXPECT_EQ(settings->linkButton->onClick.ListenerCount(), 0u);
    Click(settings->linkButton.Get());
    Click(settings->infoLinkButton.Get());
    ASSERT_EQ(System().openedUrls.size(), 1u);
    EXPECT_EQ(System().openedUrls[0], "https://example.org/privacy");
}

TEST_F(Settings, StartKeepsTheScreenAwakeAndLimitsTheFrameRateWhenAsked) {
    struct Case {
        bool limit;
        int frameRate;
    };
    // Where no limit is asked for, the frame rate must stay at the -1 set before the load.
    for (const Case& c : {Case{true, GameSettings::TargetFrameRate}, Case{false, -1}}) {
        // Both values are put back before each load. Otherwise the second pass would find what the
        // first one left and could pass or fail for the wrong reason.
        System().neverSleeps = false;
        System().targetFrameRate = -1;
        Load(c.limit);
        EXPECT_TRUE(System().neverSleeps);
        EXPECT_EQ(System().targetFrameRate, c.frameRate);
    }
}

// The link table: every address a web address, each fault named with its entry.
std::string LinksFault(const std::string& text) {
    try {
        game::ReadLinks(engine::DataFile::Parse("data/links.json", text));
    } catch (const engine::DataError& error) {
        return error.what();
    }
    // No case in the table below expects this word, so a bad table that is accepted fails the
    // comparison.
    return "loaded";
}

TEST(LinkTable, BadTablesAreRefusedNamingEntryAndFault) {
    // The fields other than socialLinkA, without the outer braces, so a case can put its own
    // socialLinkA in front. The cases that need a field missing from this part, or no object at
    // all, write out their whole text.
    const std::string rest = R"("socialLinkB": "https://example.org/b", "linkButtonEnabled": true,
        "link": "https://example.org/games", "infoLink": "https://example.org/privacy")";
    struct Case {
        std::string text;
        const char* message;
    };
    // A bad address names the field as the entry, while a missing, unknown, repeated or wrongly
    // typed field is named in the message itself. The address check turns down an empty text, one
    // without the scheme, the bare scheme and one with a blank inside. Names are matched by case:
    // 'sociallinkB' is unknown even though the right socialLinkB follows it.
    const Case cases[] = {
        {"{" + rest + "}", "data/links.json: missing field 'socialLinkA'"},
        {R"({"socialLinkA": "", )" + rest + "}",
         "data/links.json: entry 'socialLinkA': '' is not a web address (https://...)"},
        {R"({"socialLinkA": "example.org/a", )" + rest + "}",
         "data/links.json: entry 'socialLinkA': 'example.org/a' is not a web address (https://...)"},
        {R"({"socialLinkA": "https://", )" + rest + "}",
         "data/links.json: entry 'socialLinkA': 'https://' is not a web address (https://...)"},
        {R"({"socialLinkA": "https://example.org/a b", )" + rest + "}",
         "data/links.json: entry 'socialLinkA': 'https://example.org/a b' is not a web address "
         "(https://...)"},
        {R"({"socialLinkA": 5, )" + rest + "}", "data/links.json: field 'socialLinkA' must be a string"},
        {R"({"socialLinkA": "https://example.org/a", "sociallinkB": "https://example.org/b", )" + rest + "}",
         "data/links.json: unknown field 'sociallinkB'"},
        {R"({"socialLinkA": "https://example.org/a", "socialLinkB": "https://example.org/b",
             "link": "https://example.org/games", "infoLink": "https://example.org/privacy"})",
         "data/links.json: missing field 'linkButtonEnabled'"},
        {R"({"socialLinkA": "https://example.org/a", "socialLinkA": "https://example.org/c", )" + rest + "}",
         "data/links.json: field 'socialLinkA' given twice"},
        {R"(["https://example.org/a"])", "data/links.json: must be an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(LinksFault(c.text), c.message) << c.text;
}

// Until the game has a site of its own its pages live under the reserved documentation domain.
TEST(LinkTable, TheGamesLinksAreItsOwnPages) {
    // Loads the real data folder, so an address edited there is checked here.
    auto data = game::GameData::Load(game::DataFolder());
    for (const std::string& url :
         {data->links.socialLinkA, data->links.socialLinkB, data->links.link, data->links.infoLink})
        EXPECT_EQ(url.rfind("https://example.org/brastelmoor/", 0), 0u) << url;
    // The defaults in GameSettings stand apart from the table, so changing one does not change the
    // other, and both are checked.
    EXPECT_EQ(std::string(GameSettings::DefaultSocialLinkA).rfind("https://example.org/brastelmoor/", 0), 0u);
    EXPECT_EQ(std::string(GameSettings::DefaultSocialLinkB).rfind("https://example.org/brastelmoor/", 0), 0u);
}

}  // namespace
