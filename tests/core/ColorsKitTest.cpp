/*
 * Checks that a colour table is read strictly and that the game's own table holds the expected
 * colours. The fault tests make JSON text, mostly by swapping one value of a valid table in
 * WithButton, pass it through DataFile::Parse and ReadColors, and compare the whole message, so
 * its wording and the entry it names are fixed here. The last test loads the real data folder
 * through GameData and compares the colours with constants.
 */
#include "core/ColorsKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scenes/GameData.h"

namespace {
using engine::Color;

// Turns both outcomes into text: a DataError gives its message, success gives "loaded". As no case
// expects "loaded", a bad table that gets through shows up as a plain mismatch.
std::string ColorsFault(const std::string& text) {
    try {
        game::ReadColors(engine::DataFile::Parse("data/colors.json", text));
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return "loaded";
}

// A valid table with one colour of the buttons replaced.
std::string WithButton(const std::string& field, const std::string& value) {
    std::string buttons = R"("moneyButtonColor": "#4DC94A", "adButtonColor": "#FF9A1F",
        "premiumButtonColor": "#B45CFF", "lockedButtonColor": "#7D8AA3", "disabledButtonColor": "#C3C8D2",
        "tabOpenColor": "#3E9BFF")";
    // The quotes are part of the search, so a name is matched whole. An unknown name leaves the
    // table as it is, and valid.
    size_t at = buttons.find("\"" + field + "\"");
    if (at != std::string::npos) {
        size_t valueStart = buttons.find(": ", at) + 2;
        // The old value ends at the next comma, or at the end of the text for tabOpenColor, which
        // stands last. The new value goes in as raw JSON, so it may bring more than a value: the
        // premiumButtonColor case adds a second, misspelt field this way.
        size_t valueEnd = buttons.find_first_of(",", valueStart);
        buttons.replace(valueStart, (valueEnd == std::string::npos ? buttons.size() : valueEnd) - valueStart,
                        value);
    }
    return R"({"buttons": {)" + buttons + R"(}, "settingsToggles": {"headerOnColor": "#23264A",
        "headerOffColor": "#7A83A6", "stateOnColor": "#4DC94A", "stateOffColor": "#FF4D5E"}})";
}

TEST(ColorTable, BadTablesAreRefusedNamingEntryAndFault) {
    struct Case {
        std::string text;
        const char* message;
    };
    // A value that is no colour is reported under the field's own name. A fault in the shape of an
    // object is reported under the object's path, such as '/buttons', and a fault at the top level
    // names no entry. Among the bad colours, '#FF9A1' has five digits, 'FF9A1F00' lacks the hash
    // and '#3E9BFG' has a digit that is not hexadecimal.
    const Case cases[] = {
        {WithButton("adButtonColor", R"("orange")"),
         "data/colors.json: entry 'adButtonColor': 'orange' is not a colour written #RRGGBB or #RRGGBBAA"},
        {WithButton("adButtonColor", R"("#FF9A1")"),
         "data/colors.json: entry 'adButtonColor': '#FF9A1' is not a colour written #RRGGBB or #RRGGBBAA"},
        {WithButton("adButtonColor", R"("FF9A1F00")"),
         "data/colors.json: entry 'adButtonColor': 'FF9A1F00' is not a colour written #RRGGBB or #RRGGBBAA"},
        {WithButton("tabOpenColor", R"("#3E9BFG")"),
         "data/colors.json: entry 'tabOpenColor': '#3E9BFG' is not a colour written #RRGGBB or #RRGGBBAA"},
        {WithButton("tabOpenColor", R"([0.24, 0.6, 1])"),
         "data/colors.json: entry '/buttons': field 'tabOpenColor' must be a string"},
        {WithButton("premiumButtonColor", R"("#B45CFF", "premiumButtonColour": "#B45CFF")"),
         "data/colors.json: entry '/buttons': unknown field 'premiumButtonColour'"},
        {WithButton("lockedButtonColor", R"("#7D8AA3", "lockedButtonColor": "#000000")"),
         "data/colors.json: entry '/buttons': field 'lockedButtonColor' given twice"},
        {R"({"buttons": {"moneyButtonColor": "#4DC94A"}, "settingsToggles": {}})",
         "data/colors.json: entry '/buttons': missing field 'adButtonColor'"},
        {R"({"buttons": []})", "data/colors.json: entry '/buttons': must be an object"},
        {R"({"settingsToggles": {}})", "data/colors.json: missing field 'buttons'"},
        {R"({"buttons": {}, "tabs": {}})", "data/colors.json: unknown field 'tabs'"},
    };
    // Some cases hold several faults and so fix which one is told first: the unknown 'tabs' comes
    // before the missing settingsToggles and the empty buttons.
    for (const Case& c : cases) EXPECT_EQ(ColorsFault(c.text), c.message) << c.text;
    // The rest of the message is left open here. A search with rfind from position 0 can match
    // only at the start, so the result 0 means the text begins with this prefix.
    EXPECT_EQ(ColorsFault(R"({"buttons": {"moneyButtonColor": "#4DC94A",)")
                  .rfind("data/colors.json: malformed JSON", 0),
              0u);
}

TEST(ColorTable, ColoursAreReadInEitherCaseWithOrWithoutAlpha) {
    game::ColorsConfig c = game::ReadColors(
        engine::DataFile::Parse("data/colors.json", WithButton("adButtonColor", R"("#ff9a1f80")")));
    // Eight digits carry the alpha last, here 80, so the constant needs the flag that says so. The
    // small letters of the text must give the same colour as the capitals of the constant.
    EXPECT_EQ(c.adButtonColor, Color::FromHex(0xFF9A1F80, true));
    EXPECT_EQ(c.moneyButtonColor, Color::FromHex(0x4DC94A));
    // Six digits leave the alpha out, and the colour is then fully opaque.
    EXPECT_EQ(c.moneyButtonColor.a, 1);
    EXPECT_EQ(c.stateOffColor, Color::FromHex(0xFF4D5E));
}

// The look's tints, opaque, and the settings toggles' text colours.
TEST(GameColors, TheTableHoldsTheStyleGuidesColours) {
    auto data = game::GameData::Load(game::DataFolder());
    struct Case {
        const char* name;
        // A pointer to a member lets one loop read ten different fields of the same config.
        Color game::ColorsConfig::*field;
        uint32_t hex;
    };
    // These constants repeat the values of the data file on purpose: a changed tint must be
    // changed in both places.
    const Case cases[] = {
        {"moneyButtonColor", &game::ColorsConfig::moneyButtonColor, 0x4DC94A},
        {"adButtonColor", &game::ColorsConfig::adButtonColor, 0xFF9A1F},
        {"premiumButtonColor", &game::ColorsConfig::premiumButtonColor, 0xB45CFF},
        {"lockedButtonColor", &game::ColorsConfig::lockedButtonColor, 0x7D8AA3},
        {"disabledButtonColor", &game::ColorsConfig::disabledButtonColor, 0xC3C8D2},
        {"tabOpenColor", &game::ColorsConfig::tabOpenColor, 0x3E9BFF},
        {"headerOnColor", &game::ColorsConfig::headerOnColor, 0x23264A},
        {"headerOffColor", &game::ColorsConfig::headerOffColor, 0x7A83A6},
        {"stateOnColor", &game::ColorsConfig::stateOnColor, 0x4DC94A},
        {"stateOffColor", &game::ColorsConfig::stateOffColor, 0xFF4D5E},
    };
    for (const Case& c : cases) EXPECT_EQ(data->colors.*c.field, Color::FromHex(c.hex)) << c.name;
}

}  // namespace
