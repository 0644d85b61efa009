/*
 * Checks the static generator Random: repeatable sequences, range ends and spread. Draws advance
 * one shared state, so tests that rely on particular numbers or on statistics call InitState
 * first, which makes them give the same result on each run. The range tests draw many values,
 * check the bounds on each one and the coverage at the end.
 */
#include "engine/math/Random.h"
#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {
using engine::Random;

// The widest integer range has 540 values, so each comes up about 37 times on average; a value
// missed by chance is very unlikely.
constexpr int Draws = 20000;

std::vector<int> Sequence(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(Random, ReseedingRepeatsTheSequenceForEveryUser) {
    Random::InitState(42);
    std::vector<int> first = Sequence(10);
    Random::InitState(42);
    EXPECT_EQ(Sequence(10), first);
    Random::InitState(43);
    EXPECT_NE(Sequence(10), first);
}

TEST(Random, AllUsersContinueFromTheSharedState) {
    Random::InitState(7);
    std::vector<int> straight = Sequence(6);
    Random::InitState(7);
    std::vector<int> interleaved = Sequence(3);
    // The result is thrown away; the draw moves the shared state, so the three integers that
    // follow differ from the last three of straight.
    Random::Range(0.0f, 1.0f);
    std::vector<int> rest = Sequence(3);
    interleaved.insert(interleaved.end(), rest.begin(), rest.end());
    EXPECT_NE(interleaved, straight);
    EXPECT_EQ(std::vector<int>(interleaved.begin(), interleaved.begin() + 3),
              std::vector<int>(straight.begin(), straight.begin() + 3));
}

struct IntCase {
    int min, max;
};

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, ExcludesTheMaximumAndReachesEveryOtherValue) {
    const IntCase c = GetParam();
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < Draws; ++i) {
        int v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.max);
        seen.insert(v);
    }
    // With the bounds checked above, the count alone proves full coverage: {-3, 3} must give the 6
    // values -3 to 2.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
}

std::string RangeName(float min, float max) {
    return "From_" + testnames::Number(min) + "_To_" + testnames::Number(max);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntCase{0, 100}, IntCase{0, 540}, IntCase{0, 2}, IntCase{-3, 3},
                                           IntCase{5, 6}),
                         [](const auto& info) { return RangeName(info.param.min, info.param.max); });

TEST(Random, AnEmptyIntRangeGivesItsMinimum) {
    // Equal and reversed ends both give the first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

struct FloatCase {
    float min, max;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloatRange, StaysInsideBothEndsAndSpreadsOverTheRange) {
    const FloatCase c = GetParam();
    Random::InitState(2);
    // Starting at the opposite ends lets the first draw replace both.
    float lo = c.max, hi = c.min;
    for (int i = 0; i < Draws; ++i) {
        float v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, c.max);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    float span = c.max - c.min;
    // The extremes must come within 1% of each end: for 0.4 to 0.6 that is 0.002.
    EXPECT_LT(lo - c.min, span * 0.01f);
    EXPECT_LT(c.max - hi, span * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomFloatRange,
                         ::testing::Values(FloatCase{0.4f, 0.6f}, FloatCase{-0.5f, 0.5f},
                                           FloatCase{0.5f, 1.5f}, FloatCase{-1, 1}),
                         [](const auto& info) { return RangeName(info.param.min, info.param.max); });

TEST(Random, ValueCoversZeroToOne) {
    Random::InitState(3);
    for (int i = 0; i < Draws; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, PointsInsideTheUnitSphereStayInside) {
    Random::InitState(4);
    float longest = 0;
    for (int i = 0; i < Draws; ++i) longest = std::max(longest, Random::InsideUnitSphere().Magnitude());
    EXPECT_LE(longest, 1.0f);
    // Without this, points that all stayed near the centre would pass.
    EXPECT_GT(longest, 0.95f);
}

}  // namespace
