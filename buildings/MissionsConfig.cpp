/*
 * Turns the missions file into a checked list of daily missions, or throws at the first fault
 * found. Load opens the file and hands it to Read, which passes each entry to ReadMission and then
 * compares its storage key with those already seen. The words for kinds and rewards are looked up
 * in two tables, so a new word needs a row there as well as an enum value.
 */
#include "buildings/MissionsConfig.h"

#include <array>
#include <set>

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* MissionsField = "missions";
constexpr const char* KindField = "kind";
constexpr const char* KeyField = "missionKey";
constexpr const char* TitleField = "title";
constexpr const char* TargetField = "targetCount";
constexpr const char* RewardKindField = "rewardKind";
constexpr const char* AmountField = "rewardAmount";
constexpr int DefaultPremiumAmount = 5;
// More than a day of play could ever count.
constexpr int MaxTargetCount = 100000;
// Two are drawn each day, and they must differ.
constexpr size_t FewestMissions = 2;

template <class Value>
struct Word {
    const char* text;
    Value value;
};
constexpr std::array<Word<MissionsConfig::Kind>, 4> Kinds = {{
    {"ads", MissionsConfig::Kind::Ads},
    {"buy", MissionsConfig::Kind::Buy},
    {"merge", MissionsConfig::Kind::Merge},
    {"maxBoost", MissionsConfig::Kind::MaxBoost},
}};
constexpr std::array<Word<MissionRewardKind>, 2> RewardKinds = {{
    {"coins", MissionRewardKind::Coins},
    {"premium", MissionRewardKind::Premium},
}};

// Compares exactly, so "Ads" does not match "ads". The allowed words are gathered during the
// search, and after a full miss the fault can list them all: "ads, buy, merge, maxBoost". There is
// no value to return at the end, so this relies on Fail throwing.
template <class Value, size_t N>
Value ReadWord(const engine::DataEntry& entry, const char* field, const std::array<Word<Value>, N>& words) {
    const std::string text = entry.String(field);
    std::string allowed;
    for (const Word<Value>& w : words) {
        if (text == w.text) return w.value;
        allowed += std::string(allowed.empty() ? "" : ", ") + w.text;
    }
    entry.Field(field).Fail("'" + text + "' is none of " + allowed);
}

MissionsConfig::Mission ReadMission(const engine::DataEntry& entry, const std::vector<LocElement>& texts) {
    entry.RefuseUnknownFields({KindField, KeyField, TitleField, TargetField, RewardKindField, AmountField});
    MissionsConfig::Mission m;
    m.kind = ReadWord(entry, KindField, Kinds);
    m.missionKey = NonEmpty(entry, KeyField);
    m.title = TextKey(entry, TitleField, texts);
    // The inner check runs first: 0 fails the lower bound, 100001 the upper one.
    m.targetCount = AtMost(entry, TargetField, AtLeast(entry, TargetField, 1), MaxTargetCount);
    m.rewardKind = ReadWord(entry, RewardKindField, RewardKinds);
    // An absent amount becomes 5, so it passes both bounds whatever the reward kind.
    m.rewardAmount = AtLeast(entry, AmountField, entry.Int(AmountField, DefaultPremiumAmount), 1);
    AtMost(entry, AmountField, m.rewardAmount, MaxPremiumAmount);
    // Asks whether the field was written, since the value can't tell an absent amount from a
    // written 5.
    if (m.rewardKind == MissionRewardKind::Coins && entry.Has(AmountField))
        entry.Field(AmountField).Fail("a coins mission pays an hour of income, not an amount");
    return m;
}
}  // namespace

MissionsConfig MissionsConfig::Load(const std::string& dataFolder, const std::vector<LocElement>& texts) {
    return Read(engine::DataFile::Load(dataFolder, FileName), texts);
}

MissionsConfig MissionsConfig::Read(const engine::DataFile& file, const std::vector<LocElement>& texts) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({MissionsField});
    const std::vector<engine::DataEntry> entries = root.Items(MissionsField);
    // Checked before any entry is read, so a short list is reported ahead of faults inside its
    // entries.
    if (entries.size() < FewestMissions) root.Field(MissionsField).Fail("needs at least two missions");
    MissionsConfig c;
    std::set<std::string> seenKeys;
    for (const engine::DataEntry& entry : entries) {
        c.missions.push_back(ReadMission(entry, texts));
        const std::string& key = c.missions.back().missionKey;
        // insert yields false for a key the set already holds, so the fault lands on the later of
        // the two missions.
        if (!seenKeys.insert(key).second)
            entry.Field(KeyField).Fail("'" + key + "' is used by another mission");
    }
    return c;
}

}  // namespace game
