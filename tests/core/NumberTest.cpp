/*
 * Pins Number to fixed expectations: stored mantissa and power, printed text, ordering, hash, and
 * results involving infinity or NaN. A Number stands for mainPart × 10^powerPart, and its
 * constructor and operators normalise while directly set fields stay as they are, so one amount
 * can be held in several forms. Raw builds such unnormalised values, and the tables mix them with
 * constructed ones. The table tests walk their rows under SCOPED_TRACE, which names the failing
 * row. Two kinds of equality are kept apart throughout: == compares amounts, Equals compares
 * fields.
 */
#include "core/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace game {
namespace {

// Sums and products at this power have no higher power to carry into, which is what the last rows
// of the first table exercise.
constexpr int kMaxPower = std::numeric_limits<int>::max();
const double kInfinity = std::numeric_limits<double>::infinity();

// A value as designer data holds it: fields set directly, not normalised.
Number Raw(double mainPart, int powerPart) {
    // The two-argument constructor would normalise, turning (5000, 0) into (500, 1), so the fields
    // are assigned one by one after default construction.
    Number n;
    n.mainPart = mainPart;
    n.powerPart = powerPart;
    return n;
}

// One row of expectations. The value, including any operation in its initialiser, is computed
// while the table is built during static initialisation, before a test body runs.
struct FieldsAndText {
    const char* what;
    Number value;
    double mainPart;
    int powerPart;
    // Past Q the suffix is N with a counter n, worth 10^(15 + 3n): 10^18 is 1N1 and 10^21 is 1N2.
    // At the last power, 5000 × 10^2147483647 is 50 × 10^2147483649, and 2147483649 = 15 + 3 ×
    // 715827878, hence 50N715827878.
    const char* text;
};

// Values, normalisation and operation results: exact fields and the exact text of each.
const std::vector<FieldsAndText> kFieldsAndTexts = {
    {"zero", Number(0, 0), 0, 0, "0"},
    {"five", Number(5, 0), 5, 0, "5"},
    {"half", Number(0.5, 0), 0.5, 0, "0.5"},
    {"22.26 rounds up", Number(22.26, 0), 22.26, 0, "22.3"},
    {"123.456", Number(123.456, 0), 123.456, 0, "123.5"},
    {"999", Number(999, 0), 999, 0, "999"},
    {"999.96 rounds to 1000", Number(999.96, 0), 999.96, 0, "1000"},
    {"1000 stays at power 0", Number(1000, 0), 1000, 0, "1K"},
    {"1234", Number(1234, 0), 123.4, 1, "1.2K"},
    {"1250 exact half to even", Number(1250, 0), 125, 1, "1.2K"},
    {"1500", Number(1500, 0), 150, 1, "1.5K"},
    {"12345", Number(12345, 0), 123.45, 2, "12.3K"},
    {"10^6 - 1 is not 1M", Number(999999, 0), 999.999, 3, "1000K"},
    {"10^6", Number(1e6, 0), 1000, 3, "1M"},
    {"1.25 x 10^6 half to even", Number(1.25e6, 0), 125, 4, "1.2M"},
    {"10^9", Number(1e9, 0), 1000, 6, "1B"},
    {"10^12", Number(1e12, 0), 1000, 9, "1T"},
    {"10^15", Number(1e15, 0), 1000, 12, "1Q"},
    {"10^17", Number(1e17, 0), 1000, 14, "100Q"},
    {"10^18", Number(1e18, 0), 1000, 15, "1N1"},
    {"10^20", Number(1e20, 0), 1000, 17, "100N1"},
    {"10^21", Number(1e21, 0), 1000, 18, "1N2"},
    {"10^24", Number(1e24, 0), 1000, 21, "1N3"},
    {"-1234 is left above the band", Number(-1234, 0), -1234, 0, "-1.2K"},
    {"10000 goes to 1000, not 100", Number(10000, 0), 1000, 1, "10K"},
    {"50 at power 3", Number(50, 3), 500, 2, "50K"},
    {"-5 at power 3 grows to power 0", Number(-5, 3), -5000, 0, "-5K"},
    {"-5000 stays", Number(-5000, 0), -5000, 0, "-5K"},
    {"a tiny negative prints 0", Number(-0.04, 0), -0.04, 0, "0"},
    {"exact quarter to even", Number(0.25, 0), 0.25, 0, "0.2"},
    {"gap of 9 drops the smaller", Number(100, 0) + Number(100, 9), 100, 9, "100B"},
    {"gap of 9, larger first", Number(100, 9) + Number(100, 0), 100, 9, "100B"},
    {"gap of 8 is summed", Number(100, 0) + Number(100, 8), 100.000001, 8, "10B"},
    {"gap of 8, larger first", Number(100, 8) + Number(100, 0), 100.000001, 8, "10B"},
    {"dropped subtrahend negates", Number(100, 0) - Number(100, 9), -100, 9, "-100B"},
    {"dropped small subtrahend", Number(100, 9) - Number(100, 0), 100, 9, "100B"},
    {"difference falls below the band", Number(150, 5) - Number(100, 5), 500, 4, "5M"},
    {"quotient at power 0", Number(500, 3) / Number(250, 1), 200, 0, "200"},
    {"quotient keeps its fraction", Number(1, 0) / Number(4, 0), 0.25, 0, "0.2"},
    {"quotient of a smaller power", Number(200, 0) / Number(100, 2), 0.02, 0, "0"},
    {"divide by a float", Number(500, 0) / 2.0f, 250, 0, "250"},
    {"multiply by a fraction", Number(500, 2) * 0.5, 250, 2, "25K"},
    {"scalar first", 2.0 * Number(500, 2), 1000, 2, "100K"},
    {"multiply by zero", Number(500, 7) * 0.0, 0, 0, "0"},
    {"multiply by a negative", Number(500, 2) * -1.0, -500, 2, "-50K"},
    {"designer value prints its raw fields", Raw(5000, 0), 5000, 0, "5K"},
    {"raw fields can print otherwise than normalised", Raw(0.5, 3), 0.5, 3, "0.5K"},
    {"raw fields normalised", Raw(0.5, 3).Normalized(), 500, 0, "500"},
    // At the int limit of the power the mantissa stays above the band rather than the power wrapping.
    {"growing at the last power", Number(500, kMaxPower) * 10.0, 5000, kMaxPower, "50N715827878"},
    {"summed at the last power", Number(600, kMaxPower) + Number(700, kMaxPower), 1300, kMaxPower,
     "13N715827878"},
};

TEST(NumberTest, FieldsAndTextsOfValuesAndResults) {
    for (const FieldsAndText& row : kFieldsAndTexts) {
        SCOPED_TRACE(row.what);
        // Exact comparison, not a tolerance: 123.4 from 1234 must be the very double the literal
        // gives, so a change in the order of scaling steps can fail here.
        EXPECT_EQ(row.value.mainPart, row.mainPart);
        EXPECT_EQ(row.value.powerPart, row.powerPart);
        // The suffix is settled before rounding to one decimal, so (999.999, 3) prints 1000K and
        // does not move up to 1M.
        EXPECT_EQ(row.value.ToString(), row.text);
    }
}

// Replaces only the decimal point; the rest of the locale in the test below stays classic.
struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// A device language with a decimal comma leaves the texts alone.
TEST(NumberTest, TextsUseAPointWhateverTheLocale) {
    // The locale takes ownership of the facet made with new and deletes it with its last
    // reference, so there is no delete here. The call returns the locale it replaces, kept for
    // restoring.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    const std::string texts = Number(1234, 0).ToString() + " " + Number(0.5, 0).ToString();
    // Restored before the check, because the global locale belongs to the whole process and
    // streams created by later tests would pick up the comma.
    std::locale::global(previous);
    EXPECT_EQ(texts, "1.2K 0.5");
}

// Operators must normalise a raw operand first, so (5000, 0) has to give the same fields as (500,
// 1) would.
TEST(NumberTest, DesignerValueActsAsItsNormalisedForm) {
    const Number designer = Raw(5000, 0);
    const Number normalised(500, 1);
    EXPECT_TRUE(designer == normalised);
    EXPECT_TRUE(designer < Number(501, 1));
    EXPECT_TRUE(designer + normalised == Number(1000, 1));
    EXPECT_TRUE((designer + normalised).Equals(Number(1000, 1)));
    // 500 × 3 = 1500 at power 1 leaves the band and becomes (150, 2).
    EXPECT_TRUE((designer * 3.0).Equals(Number(150, 2)));
    // The powers 1 and 10 are 9 apart, enough for the smaller operand to be dropped, so the result
    // is exactly the negated subtrahend.
    EXPECT_TRUE((designer - Number(100, 10)).Equals(Number(-100, 10)));
    // 500 / 5 = 100 at power 1 is scaled down to power 0 as 1000, which is still inside the band
    // and stays there.
    EXPECT_TRUE((designer / Number(5, 0)).Equals(Number(1000, 0)));
}

struct OrderedPair {
    const char* what;
    Number a;
    Number b;
    int order;  // sign of a - b
};

// Comparing powers first is not enough: (1000, 0) equals (100, 1), negatives reverse the order,
// and an infinite mantissa outranks every finite value whatever its power.
const std::vector<OrderedPair> kOrderedPairs = {
    {"same power", Number(100, 2), Number(101, 2), -1},
    {"next power", Number(999, 3), Number(100, 4), -1},
    {"next power above", Number(101, 4), Number(1000, 3), 1},
    {"far powers", Number(100, 7), Number(1000, 2), 1},
    {"power 0 below the band", Number(5, 0), Number(100, 1), -1},
    {"1000 at k equals 100 at k + 1", Number(1000, 0), Raw(100, 1), 0},
    {"1000 at 12 equals 100 at 13", Number(1e15, 0), Raw(100, 13), 0},
    {"designer field forms", Raw(5000, 0), Number(500, 1), 0},
    {"a negative power", Raw(500, -2), Number(5, 0), 0},
    {"negatives of different forms", Number(-2000, 3), Raw(-200, 4), 0},
    {"negative at power 0 against the band", Number(-5, 3), Number(-400, 1), -1},
    {"negatives far apart", Number(-100, 9), Number(-1e6, 0), -1},
    {"negative against positive", Number(-100, 9), Number(1, 0), -1},
    {"zero against positive", Number(0, 0), Number(0.001, 0), -1},
    {"zeros", Raw(0, 5), Number(-0.0, 0), 0},
    {"infinite above a higher power", Raw(kInfinity, 0), Number(100, 5), 1},
    {"infinite above the last power", Raw(kInfinity, 3), Number(999, kMaxPower), 1},
    {"infinite above a lower power", Raw(kInfinity, 9), Number(100, 5), 1},
    {"infinities at different powers", Raw(kInfinity, 0), Raw(kInfinity, 9), 0},
    {"negative infinite below everything", Raw(-kInfinity, 9), Number(-100, 0), -1},
    {"past the last power above it", Number(500, kMaxPower) * 10.0, Number(999, kMaxPower), 1},
};

TEST(NumberTest, ComparisonsFollowTheValues) {
    for (const OrderedPair& row : kOrderedPairs) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.a == row.b, row.order == 0);
        EXPECT_EQ(row.a != row.b, row.order != 0);
        EXPECT_EQ(row.a < row.b, row.order < 0);
        EXPECT_EQ(row.a > row.b, row.order > 0);
        EXPECT_EQ(row.a <= row.b, row.order <= 0);
        EXPECT_EQ(row.a >= row.b, row.order >= 0);
        // The table lists each pair in one direction, so swapping the operands covers the mirrored
        // case.
        EXPECT_EQ((row.b < row.a), (row.order > 0));
        EXPECT_EQ(row.b == row.a, row.order == 0);
    }
}

// A balance that reached a price through arithmetic holds it as (1000, k); a designer price of the
// same amount reads (100, k + 1). The player can afford it.
TEST(NumberTest, BalanceOfExactlyThePriceAffordsIt) {
    // 500 + 500 = 1000 is not above the band, so the sum keeps power 3 and is not rewritten as
    // (100, 4).
    const Number balance = Number(500, 3) + Number(500, 3);
    const Number price = Raw(100, 4);
    ASSERT_TRUE(balance.Equals(Number(1000, 3)));
    EXPECT_TRUE(balance >= price);
    EXPECT_FALSE(balance < price);
    EXPECT_TRUE(balance == price);
    EXPECT_FALSE(balance.Equals(price));
    // Compared with ==, since what matters is that nothing is left over, not which fields hold the
    // zero.
    EXPECT_TRUE((balance - price) == Number(0, 0));
}

TEST(NumberTest, EqualsComparesRawFields) {
    EXPECT_TRUE(Number(500, 1).Equals(Raw(500, 1)));
    EXPECT_FALSE(Raw(5000, 0).Equals(Number(500, 1)));
    EXPECT_FALSE(Number(500, 1).Equals(Number(500, 2)));
    // Equals also accepts a pointer: null is unequal, and a pointer to the same object is equal.
    EXPECT_FALSE(Number(500, 1).Equals(nullptr));
    const Number same(123.4, 5);
    EXPECT_TRUE(same.Equals(&same));
}

// The hash follows the stored fields and therefore agrees with Equals, not with ==. (5000, 0) and
// (500, 1) are the same amount yet hash differently, so a hashed container needs Equals as its key
// equality.
TEST(NumberTest, HashCodeOfTheFields) {
    struct Row {
        Number value;
        std::int32_t hash;
    };
    const std::vector<Row> rows = {
        {Raw(0, 0), -400960540},   {Raw(1, 0), -712387612},    {Raw(500, 1), -1128590363},
        {Raw(5000, 0), 151165924}, {Raw(123.4, 1), 558044000}, {Raw(-0.0, 0), 1746523108},
        {Raw(1000, 3), 256578535},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.ToString());
        EXPECT_EQ(row.value.GetHashCode(), row.hash);
    }
}

// Each step starts from the previous result, so an early failure carries into the later ones. The
// amounts run 900, 1100, 100, 250, 5, crossing the band upwards once and back down once.
TEST(NumberTest, CompoundAssignmentReplacesTheValue) {
    Number money(900, 0);
    money += Number(200, 0);
    EXPECT_TRUE(money.Equals(Number(110, 1)));
    money -= Number(100, 1);
    EXPECT_TRUE(money.Equals(Number(100, 0)));
    money *= 2.5f;
    EXPECT_TRUE(money.Equals(Number(250, 0)));
    // The divisor (5, 1) is held as (50, 0), and 250 / 50 = 5.
    money /= Number(5, 1);
    EXPECT_TRUE(money.Equals(Number(5, 0)));
}

TEST(NumberTest, FloatFactorsAreWidened) {
    const Number income(100, 0);
    // 1.1f widened to double is not 1.1, so the expected value is built from the float; a plain
    // 110 would not match.
    EXPECT_EQ((income * 1.1f).mainPart, 100 * static_cast<double>(1.1f));
    // The widened 0.1f is slightly above 0.1, so the quotient falls just short of 1000 and its
    // mantissa needs no rescaling.
    EXPECT_EQ((income / 0.1f).mainPart, 100 / static_cast<double>(0.1f));
}

struct NonFinite {
    const char* what;
    double mainPart;
    const char* text;
};

const std::vector<NonFinite> kNonFinite = {
    {"undefined", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {"infinite", std::numeric_limits<double>::infinity(), "Infinity"},
    {"negative infinite", -std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(NumberTest, NonFiniteMantissaStaysAndPrintsFixedText) {
    for (const NonFinite& row : kNonFinite) {
        // Power 7 shows that normalising leaves the power alone when the mantissa is not finite;
        // power 0 alone could not tell.
        for (int power : {0, 7}) {
            SCOPED_TRACE(std::string(row.what) + " at power " + std::to_string(power));
            Number n = Raw(row.mainPart, power);
            n.Normalize();
            EXPECT_EQ(std::isnan(n.mainPart), std::isnan(row.mainPart));
            // NaN compares unequal even to itself, so EXPECT_EQ on it would fail; the isnan check
            // above covers that row.
            if (!std::isnan(row.mainPart)) {
                EXPECT_EQ(n.mainPart, row.mainPart);
            }
            EXPECT_EQ(n.powerPart, power);
            EXPECT_EQ(n.ToString(), row.text);
            // Equals holds for NaN against itself, unlike ==, which a later test expects to be
            // false.
            EXPECT_TRUE(n.Equals(n));
        }
    }
}

TEST(NumberTest, NonFiniteResultsOfOperations) {
    const Number big(500, 10);
    const Number infinite = big * std::numeric_limits<double>::infinity();
    EXPECT_EQ(infinite.ToString(), "Infinity");
    EXPECT_TRUE(infinite > big);
    EXPECT_TRUE((Number(1, 0) / Number(0, 0)).Equals(Raw(std::numeric_limits<double>::infinity(), 0)));
    const Number undefinedAtPower = Raw(std::numeric_limits<double>::quiet_NaN(), 10) / Number(5, 0);
    EXPECT_TRUE(std::isnan(undefinedAtPower.mainPart));
    // Division folds the power difference into the quotient and restarts from power 0, so the 10
    // of the dividend does not survive even with NaN.
    EXPECT_EQ(undefinedAtPower.powerPart, 0);
    const Number undefined = Number(0, 0) / Number(0, 0);
    EXPECT_EQ(undefined.ToString(), "NaN");
    EXPECT_FALSE(undefined == undefined);
    EXPECT_TRUE(undefined != big);
    EXPECT_FALSE(undefined < big);
    // Both < and >= are false against NaN, so neither operator can be written as the negation of
    // the other.
    EXPECT_FALSE(undefined >= big);
    EXPECT_FALSE(big <= undefined);
}

// Zero and negative mantissas held at far powers reach power 0 without stepping through every power.
TEST(NumberTest, FarPowersNormaliseQuickly) {
    EXPECT_TRUE((Number(100, 2'000'000'000) - Number(100, 2'000'000'000)).Equals(Number(0, 0)));
    const Number negative = Number(-1, 2'000'000'000);
    EXPECT_EQ(negative.powerPart, 0);
    // A negative mantissa counts as below the band and is scaled by ten towards power 0; with two
    // billion powers to absorb, it overflows to negative infinity.
    EXPECT_EQ(negative.mainPart, -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace game
