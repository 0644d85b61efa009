/*
 * Turns the wheel's data file into a WheelConfig and stops at the first fault, so a caller gets a
 * complete config or an exception. Control runs from Load to Read, which checks the root values
 * and passes each grade to ReadGrade, which in turn passes each sector to ReadPrize. Each level
 * refuses unknown fields before it reads its own.
 */
#include "boosters/WheelConfig.h"

#include <map>

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* SpinSpeedField = "spinSpeed";
constexpr const char* PremiumCostField = "premiumCost";
constexpr const char* GradesField = "grades";
constexpr const char* TitleField = "title";
constexpr const char* WheelField = "wheel";
constexpr const char* DecorAField = "decorA";
constexpr const char* DecorBField = "decorB";
constexpr const char* PrizesField = "prizes";
constexpr const char* KindField = "kind";
constexpr const char* AmountField = "amount";

// The spin eases by spinSpeed × the frame time each frame; far above the frame rate it is instant.
constexpr double MaxSpinSpeed = 100;
// The most of each prize one sector may give: boxes, hours of income, premium, boost seconds.
constexpr int MaxBoxes = 100;
constexpr int MaxMoneyHours = 720;
constexpr int MaxBoostSeconds = 3600;
// ReadPrize looks the cap up with at(), which throws for a missing key, so a new kind needs a row
// here as well as in Kinds.
const std::map<WheelPrizeKind, int> MostPerKind = {
    {WheelPrizeKind::Boxes, MaxBoxes},
    {WheelPrizeKind::Money, MaxMoneyHours},
    {WheelPrizeKind::Premium, MaxPremiumAmount},
    {WheelPrizeKind::IncomeBoost, MaxBoostSeconds},
    {WheelPrizeKind::SpeedBoost, MaxBoostSeconds},
};

const std::map<std::string, WheelPrizeKind> Kinds = {
    {"boxes", WheelPrizeKind::Boxes},           {"money", WheelPrizeKind::Money},
    {"premium", WheelPrizeKind::Premium},       {"incomeBoost", WheelPrizeKind::IncomeBoost},
    {"speedBoost", WheelPrizeKind::SpeedBoost},
};

// Its fault is worded unlike the shared NonEmpty's, which the other files use.
std::string NotEmpty(const engine::DataEntry& entry, const char* field) {
    std::string value = entry.String(field);
    if (value.empty()) entry.Field(field).Fail(std::string(field) + " must not be empty");
    return value;
}

WheelPrize ReadPrize(const engine::DataEntry& entry) {
    entry.RefuseUnknownFields({KindField, AmountField});
    const std::string kind = entry.String(KindField);
    const auto found = Kinds.find(kind);
    if (found == Kinds.end())
        entry.Field(KindField).Fail("'" + kind +
                                    "' is no prize; boxes, money, premium, incomeBoost or speedBoost");
    // The cap depends on the kind: an amount of 200 is fine for money, capped at 720, but too much
    // for boxes, capped at 100.
    return {found->second,
            AtMost(entry, AmountField, Positive(entry, AmountField), MostPerKind.at(found->second))};
}

WheelConfig::Grade ReadGrade(const engine::DataEntry& entry, const std::vector<LocElement>& texts) {
    entry.RefuseUnknownFields({TitleField, WheelField, DecorAField, DecorBField, PrizesField});
    // Filled by position, so the order must match the fields of Grade. The three sprite paths are
    // all strings, and swapping two would still compile.
    WheelConfig::Grade grade{TextKey(entry, TitleField, texts), NotEmpty(entry, WheelField),
                             NotEmpty(entry, DecorAField), NotEmpty(entry, DecorBField)};
    const std::vector<engine::DataEntry> prizes = entry.Items(PrizesField);
    // Must come before the loop: prizes is a fixed array whose index is not checked, so a ninth
    // entry would be written past its end.
    if (prizes.size() != WheelConfig::SectorCount)
        entry.Field(PrizesField)
            .Fail("the wheel has " + std::to_string(WheelConfig::SectorCount) + " sectors");
    // The order in the file is the sector order, the first entry being the one at the pointer.
    for (size_t k = 0; k < prizes.size(); ++k) grade.prizes[k] = ReadPrize(prizes[k]);
    return grade;
}
}  // namespace

WheelConfig WheelConfig::Load(const std::string& dataFolder, const std::vector<LocElement>& texts) {
    return Read(engine::DataFile::Load(dataFolder, FileName), texts);
}

WheelConfig WheelConfig::Read(const engine::DataFile& file, const std::vector<LocElement>& texts) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({SpinSpeedField, PremiumCostField, GradesField});
    WheelConfig c;
    const double spinSpeed = root.Double(SpinSpeedField);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(spinSpeed > 0)) root.Field(SpinSpeedField).Fail("spinSpeed must be above 0");
    c.spinSpeed = static_cast<float>(AtMost(root, SpinSpeedField, spinSpeed, MaxSpinSpeed));
    c.premiumCost = AtMost(root, PremiumCostField, Positive(root, PremiumCostField), MaxPremiumAmount);
    const std::vector<engine::DataEntry> grades = root.Items(GradesField);
    if (grades.size() != GradeCount)
        root.Field(GradesField)
            .Fail("the wheel has " + std::to_string(GradeCount) + " grades: bronze, silver, golden");
    // The order in the file decides the index: bronze 0, silver 1, golden 2.
    for (const engine::DataEntry& grade : grades) c.grades.push_back(ReadGrade(grade, texts));
    return c;
}

}  // namespace game
