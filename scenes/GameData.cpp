/*
 * Reads the designer's tables from the data folder into one GameData and refuses faulty ones. The
 * start, colour and link tables are read here, while the other configs bring their own loaders.
 * Colours and links are driven by arrays that pair a field's name with a pointer to its member,
 * and both the check for unknown fields and the reading loop use these arrays. A fault ends the
 * whole load through Fail. GameData::Load keeps a fixed order because some loaders take the
 * results of earlier ones.
 */
#include "scenes/GameData.h"

#include <array>
#include <cstdlib>
#include <set>

#include "core/DataChecks.h"
#include "core/LocalizationBase.h"
#include "engine/storage/DataFile.h"
#include "scenes/GameScenes.h"

namespace game {
namespace {
constexpr const char* StartFile = "start.json";
constexpr const char* ColorsFile = "colors.json";
constexpr const char* LinksFile = "links.json";
// Longer than this the player would take the loading screen for a hang.
constexpr double MaxLoadingSeconds = 60;

StartConfig ReadStart(const std::string& folder) {
    engine::DataFile file = engine::DataFile::Load(folder, StartFile);
    engine::DataEntry root = file.Root();
    // Refusing unknown names first turns a misspelt field into an error about that very name.
    root.RefuseUnknownFields({"gameSceneName", "link", "infoLink", "loadingDuration"});
    StartConfig c;
    c.gameSceneName = root.String("gameSceneName");
    // Checked here, a wrong name fails during loading and not later, when the scene is asked for.
    if (c.gameSceneName != GameSceneName && c.gameSceneName != StartSceneName)
        root.Field("gameSceneName")
            .Fail("'" + c.gameSceneName + "' is no scene of the game (" + GameSceneName + " or " +
                  StartSceneName + ")");
    c.link = root.String("link");
    c.infoLink = root.String("infoLink");
    double duration = root.Double("loadingDuration");
    // Zero is accepted. A negative value is refused before the upper bound is looked at.
    if (duration < 0) root.Field("loadingDuration").Fail("a duration can't be negative");
    c.loadingDuration = static_cast<float>(AtMost(root, "loadingDuration", duration, MaxLoadingSeconds));
    return c;
}

// Pairs a field's name in the file with the member it fills. The arrays below state their length,
// and a length greater than the number of entries would leave a null name at the end, so the two
// have to change together.
template <class Config, class Value>
struct FieldSpec {
    const char* name;
    Value Config::*member;
};
using ColorField = FieldSpec<ColorsConfig, engine::Color>;
using LinkField = FieldSpec<LinksConfig, std::string>;

constexpr std::array<ColorField, 6> ButtonColors = {{
    {"moneyButtonColor", &ColorsConfig::moneyButtonColor},
    {"adButtonColor", &ColorsConfig::adButtonColor},
    {"premiumButtonColor", &ColorsConfig::premiumButtonColor},
    {"lockedButtonColor", &ColorsConfig::lockedButtonColor},
    {"disabledButtonColor", &ColorsConfig::disabledButtonColor},
    {"tabOpenColor", &ColorsConfig::tabOpenColor},
}};
constexpr std::array<ColorField, 4> ToggleColors = {{
    {"headerOnColor", &ColorsConfig::headerOnColor},
    {"headerOffColor", &ColorsConfig::headerOffColor},
    {"stateOnColor", &ColorsConfig::stateOnColor},
    {"stateOffColor", &ColorsConfig::stateOffColor},
}};
constexpr std::array<LinkField, 4> Links = {{
    {"socialLinkA", &LinksConfig::socialLinkA},
    {"socialLinkB", &LinksConfig::socialLinkB},
    {"link", &LinksConfig::link},
    {"infoLink", &LinksConfig::infoLink},
}};
// Read after the settings screen's fields, so that their faults are named first.
constexpr std::array<LinkField, 2> PromptLinks = {{
    {"storeUrl", &LinksConfig::storeUrl},
    {"policyUrl", &LinksConfig::policyUrl},
}};
// Kept out of the link arrays because it is a bool, so ReadLinks adds it to the known names
// separately.
constexpr const char* LinkButtonEnabledField = "linkButtonEnabled";

template <size_t N>
std::set<std::string> NamesOf(const std::array<ColorField, N>& fields) {
    std::set<std::string> names;
    for (const ColorField& f : fields) names.insert(f.name);
    return names;
}

// Returns 0 to 15, with 'f' and 'F' both giving 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" (opaque) or "#RRGGBBAA".
bool ParseColor(const std::string& text, engine::Color& out) {
    constexpr size_t Opaque = 7, WithAlpha = 9;
    if ((text.size() != Opaque && text.size() != WithAlpha) || text[0] != '#') return false;
    // Each digit moves the earlier ones up four bits, so #FF8000 becomes 0xFF8000. The length
    // check lets through at most eight digits, which exactly fill the 32 bits. A wrong digit
    // returns before out is written.
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        int digit = HexDigit(text[i]);
        if (digit < 0) return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    out = engine::Color::FromHex(value, text.size() == WithAlpha);
    return true;
}

template <size_t N>
void ReadColorGroup(const engine::DataEntry& root, const char* group, const std::array<ColorField, N>& fields,
                    ColorsConfig& c) {
    engine::DataEntry entry = root.Field(group);
    entry.RefuseUnknownFields(NamesOf(fields));
    // c.*f.member is the member that belongs to the current name, so one loop serves both colour
    // groups.
    for (const ColorField& f : fields) {
        std::string text = entry.String(f.name);
        if (!ParseColor(text, c.*f.member))
            entry.Field(f.name).Named(f.name).Fail("'" + text +
                                                   "' is not a colour written #RRGGBB or #RRGGBBAA");
    }
}

// An absolute web address with a host and no blanks.
bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::string s = scheme;
        // Searching backwards from position 0 tests just the start of the text. The two schemes
        // differ at the fifth character, so at most one can match and its verdict is final. The
        // match is case-sensitive.
        if (url.rfind(s, 0) != 0) continue;
        return url.size() > s.size() && url[s.size()] != '/' &&
               url.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

template <size_t N>
void ReadWebAddresses(const engine::DataEntry& root, const std::array<LinkField, N>& fields, LinksConfig& c) {
    for (const LinkField& f : fields) {
        // The value is stored before it is checked. As a failed check throws, the half-filled
        // config does not reach the caller.
        c.*f.member = root.String(f.name);
        if (!IsWebAddress(c.*f.member))
            root.Field(f.name).Named(f.name).Fail("'" + c.*f.member + "' is not a web address (https://...)");
    }
}
}  // namespace

ColorsConfig ReadColors(const engine::DataFile& file) {
    engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"buttons", "settingsToggles"});
    ColorsConfig c;
    ReadColorGroup(root, "buttons", ButtonColors, c);
    ReadColorGroup(root, "settingsToggles", ToggleColors, c);
    return c;
}

LinksConfig ReadLinks(const engine::DataFile& file) {
    engine::DataEntry root = file.Root();
    // Both arrays and the flag go into the known names before reading starts. A field left out
    // here would be refused even with a valid value.
    std::set<std::string> known{LinkButtonEnabledField};
    for (const LinkField& f : Links) known.insert(f.name);
    for (const LinkField& f : PromptLinks) known.insert(f.name);
    root.RefuseUnknownFields(known);
    LinksConfig c;
    ReadWebAddresses(root, Links, c);
    c.linkButtonEnabled = root.Bool(LinkButtonEnabledField);
    ReadWebAddresses(root, PromptLinks, c);
    return c;
}

// The texts come first because the loaders of the buildings, money offers, wheel and missions take
// them. The units come before the achievements, whose loader takes their number. If a loader
// throws, the shared_ptr releases the partly filled object.
std::shared_ptr<const GameData> GameData::Load(const std::string& folder) {
    auto data = std::make_shared<GameData>();
    data->texts = LocalizationBase::LoadTable(folder);
    data->start = ReadStart(folder);
    data->units = PanzerSkins::LoadTable(folder);
    data->board = BoardLayout::Load(folder);
    data->colors = ReadColors(engine::DataFile::Load(folder, ColorsFile));
    data->links = ReadLinks(engine::DataFile::Load(folder, LinksFile));
    data->economy = EconomyConfig::Load(folder);
    data->offline = OfflineIncomeConfig::Load(folder);
    data->route = RouteConfig::Load(folder);
    data->buildings = BuildingsConfig::Load(folder, data->texts);
    data->shop = ShopConfig::Load(folder);
    data->moneyOffers = MoneyOffersConfig::Load(folder, data->texts);
    data->wheel = WheelConfig::Load(folder, data->texts);
    data->missions = MissionsConfig::Load(folder, data->texts);
    data->achievements = AchievementsConfig::Load(folder, static_cast<int>(data->units.size()));
    data->adverts = AdvertsConfig::Load(folder);
    data->boosts = BoostWindowsConfig::Load(folder);
    return data;
}

std::string DataFolder() {
    const char* given = std::getenv(DataFolderVariable);
    // A variable that is set but empty counts as unset. The fallback path is fixed when the
    // program is compiled.
    return given && *given ? given : std::string(BRASTELMOOR_SOURCE_DIR) + "/data";
}

}  // namespace game
