/*
 * Checks the rotation and movement maths, then the transforms built on it. Angles go from Euler
 * degrees into a quaternion and back, and are compared on the circle because one rotation can be
 * written in several ways. The Transforms tests need the engine fixture for parent and child
 * objects, while the rest call static functions directly. Loops that step towards a target carry a
 * cap, so a step that fails to arrive ends as a failed count and not as a hang.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/TestNames.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Mathf;
using engine::Quaternion;
using engine::Vec3;
using enginetest::EngineFixture;

constexpr float AngleTolerance = 0.01f;
constexpr float PositionTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = PositionTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compared on the circle, so 359.999 and 0 are neighbours.
void ExpectSameAngles(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, expected.x), 0, AngleTolerance) << "x " << actual.x;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, expected.y), 0, AngleTolerance) << "y " << actual.y;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, expected.z), 0, AngleTolerance) << "z " << actual.z;
}

// Parameterised test names must be unique in their suite and hold just letters, digits and
// underscores, so each angle goes through testnames::Number instead of being printed raw with its
// sign or point.
std::string AnglesName(const ::testing::TestParamInfo<Vec3>& info) {
    const Vec3& a = info.param;
    return "X" + testnames::Number(a.x) + "_Y" + testnames::Number(a.y) + "_Z" + testnames::Number(a.z);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

TEST_P(EulerRoundTrip, AnglesComeBackInZeroTo360) {
    Vec3 in = GetParam();
    Vec3 out = Quaternion::Euler(in).EulerAngles();
    // The range needs its own check, because the comparison on the circle below would also accept
    // -90 for 270.
    for (float a : {out.x, out.y, out.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // The expected angles are wrapped first: -725 becomes 355, and -90 becomes 270.
    ExpectSameAngles(out, {Mathf::Repeat360(in.x), Mathf::Repeat360(in.y), Mathf::Repeat360(in.z)});
}

// x stays inside (-90, 90) so that the angles read back are the ones written.
INSTANTIATE_TEST_SUITE_P(Transform, EulerRoundTrip,
                         ::testing::Values(Vec3{0, 0, 0}, Vec3{0, 0, 90}, Vec3{0, 0, -90}, Vec3{0, 0, 359.5f},
                                           Vec3{0, 0, 180}, Vec3{0, 0, -725}, Vec3{30, 0, 0}, Vec3{0, 45, 0},
                                           Vec3{-30, 200, 10}, Vec3{10, 20, 30}, Vec3{80, 270, 135},
                                           Vec3{-85, 15, 300}),
                         AnglesName);

class EulerGimbal : public ::testing::TestWithParam<Vec3> {};

// With x at 90 or -90, y and z turn about the same axis, so many triples describe one rotation and
// the angles need not come back as written. The two rotations are compared instead, by the angle
// between them. An x of 120 lies past the limit and also reads back as another triple.
TEST_P(EulerGimbal, TheSameRotationComesBackAtTheLimits) {
    Quaternion q = Quaternion::Euler(GetParam());
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), AngleTolerance * 10);
}

INSTANTIATE_TEST_SUITE_P(Transform, EulerGimbal,
                         ::testing::Values(Vec3{90, 0, 0}, Vec3{-90, 0, 0}, Vec3{90, 30, 40},
                                           Vec3{270, 10, 0}, Vec3{120, 30, 60}),
                         AnglesName);

TEST(Transform, ZAngleIsReportedInZeroTo360) {
    struct Case {
        float written;
        float read;
    };
    const Case cases[] = {{-90, 270}, {-1, 359}, {360, 0}, {725, 5}, {180, 180}};
    for (const Case& c : cases) {
        float z = Quaternion::Euler(0, 0, c.written).EulerAngles().z;
        EXPECT_NEAR(Mathf::DeltaAngle(z, c.read), 0, AngleTolerance) << c.written;
        EXPECT_LT(z, 360.0f);
    }
}

using Transforms = EngineFixture;

TEST_F(Transforms, WorldPlacementGoesThroughTheParents) {
    engine::GameObject* parent = engine.CreateObject("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    engine::GameObject* child = parent->CreateChild("child");
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90
    // to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90, AngleTolerance);

    child->GetTransform().SetPosition({4, 4, 0});
    // Writing a world position undoes the parent in reverse order: (4, 4) less (10, 0) is (-6, 4),
    // turned back by 90 it is (4, 6), and halved it is (2, 3).
    ExpectNear(child->GetTransform().LocalPosition(), {2, 3, 0});
    ExpectNear(child->GetTransform().Position(), {4, 4, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});
}

TEST_F(Transforms, WorldEulerAnglesWriteThroughARotatedParent) {
    engine::GameObject* parent = engine.CreateObject("parent");
    parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
    engine::Transform& child = parent->CreateChild("child")->GetTransform();
    // The parent's own 30 degrees must be taken out of what is stored locally, or z would read
    // back as 80.
    child.SetEulerAngles({10, 20, 50});
    ExpectSameAngles(child.EulerAngles(), {10, 20, 50});
    // Turning about y alone keeps x and z, as the fish do.
    Vec3 e = child.EulerAngles();
    child.SetEulerAngles({e.x, e.y + 90, e.z});
    ExpectSameAngles(child.EulerAngles(), {10, 110, 50});
}

TEST_F(Transforms, RotateZTurnsAboutTheWorldZAxis) {
    engine::Transform& t = engine.CreateObject("wheel")->GetTransform();
    // Forty turns of 10 make 400 degrees, which reads as 40; 50 back from there is -10, read as
    // 350. The tolerance is wider because rounding adds up over the turns.
    for (int i = 0; i < 40; ++i) t.RotateZ(10);
    EXPECT_NEAR(t.EulerAngles().z, 40, AngleTolerance * 10);
    t.RotateZ(-50);
    EXPECT_NEAR(t.EulerAngles().z, 350, AngleTolerance * 10);
}

struct MoveCase {
    const char* name;
    Vec3 from, to;
    float step;
    int expectedSteps;
};

class MoveTowardsLands : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTowardsLands, OnTheTargetExactlyAndNeverPastIt) {
    const MoveCase& c = GetParam();
    Vec3 at = c.from;
    float total = Vec3::Distance(c.from, c.to);
    int steps = 0;
    // The loop ends on equality with the target, so a move that hovered near it would run into the
    // cap and fail the step count.
    while (!(at == c.to) && steps < 1000) {
        at = Vec3::MoveTowards(at, c.to, c.step);
        ++steps;
        EXPECT_LE(Vec3::Distance(c.from, at), total + 1e-4f);
    }
    EXPECT_EQ(steps, c.expectedSteps);
}

// The last step is cut to what remains: 10 by 3 goes 3, 6, 9, 10. The awkward case covers about
// 8.02 in steps of 0.7, which is 11.5 and so 12 steps. The square of 1e30 does not fit in a float,
// yet that step must still land in one move.
INSTANTIATE_TEST_SUITE_P(Transform, MoveTowardsLands,
                         ::testing::Values(MoveCase{"Exact", {0, 0, 0}, {0, 5, 0}, 1, 5},
                                           MoveCase{"Remainder", {0, 0, 0}, {0, 10, 0}, 3, 4},
                                           MoveCase{
                                               "Awkward", {0.1f, 0.2f, 0}, {-7.3f, 3.3f, 0.1f}, 0.7f, 12},
                                           MoveCase{"HugeStep", {1, 1, 1}, {2, 2, 2}, 1e30f, 1},
                                           MoveCase{"AlreadyThere", {1, 2, 3}, {1, 2, 3}, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mathf, ScalarMoveTowardsLandsExactly) {
    float v = 0.1f;
    int steps = 0;
    while (v != 1.0f && steps < 100) {
        v = Mathf::MoveTowards(v, 1.0f, 0.3f);
        EXPECT_LE(v, 1.0f);
        ++steps;
    }
    // 0.1 goes to 0.4, 0.7 and 1.0; the third step has to land despite the rounding in the two
    // before it.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Mathf::MoveTowards(5, -5, 4), 1);
}

TEST(Quaternion, RotateTowardsTurnsAtMostTheStepAlongTheShortArc) {
    struct Case {
        float fromZ, toZ, step, expectedZ;
    };
    // The turn takes the shorter way round: from 10 to 350 is 20 degrees backwards, so a step of 5
    // gives 5, and from 0 to 270 by 30 gives 330. A step longer than the arc stops at the target.
    const Case cases[] = {
        {0, 90, 10, 10},  {0, 90, 100, 90},  {10, 350, 5, 5},
        {350, 10, 15, 5}, {0, 270, 30, 330}, {45, 45, 10, 45},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::RotateTowards(Quaternion::Euler(0, 0, c.fromZ),
                                                 Quaternion::Euler(0, 0, c.toZ), c.step);
        EXPECT_NEAR(Mathf::DeltaAngle(q.EulerAngles().z, c.expectedZ), 0, AngleTolerance)
            << c.fromZ << " -> " << c.toZ << " by " << c.step;
    }
}

TEST(Quaternion, RotateTowardsArrivesExactlyInWholeSteps) {
    Quaternion target = Quaternion::Euler(0, 0, 95);
    Quaternion q;
    int steps = 0;
    while (!(q == target) && steps < 100) {
        q = Quaternion::RotateTowards(q, target, 10);
        ++steps;
    }
    // Nine steps reach 90 and the tenth covers the last 5 degrees.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(Quaternion::Angle(q, target), 0);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    const Vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, 0.5f, 3}, {0, 1, 0}};
    // The directions need not have unit length, so the turned forward axis is compared with the
    // normalized one.
    for (Vec3 d : directions) ExpectNear(Quaternion::LookRotation(d) * Vec3{0, 0, 1}, d.Normalized());
}

TEST(Quaternion, SlerpAndLerpClampTheFactor) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 0, 80);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.25f).EulerAngles().z, 20, AngleTolerance);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 2).EulerAngles().z, 80, AngleTolerance);
    EXPECT_NEAR(Quaternion::Lerp(a, b, -1).EulerAngles().z, 0, AngleTolerance);
}

TEST(Vector, HelpersKeepTheirEdgeCases) {
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vec3(10, 0, 0));
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, -1), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, 0.25f), Vec3(2.5f, 0, 0));
    // Zero vectors have no direction, so normalizing, measuring an angle or projecting onto one
    // must give zero and not the result of a division by zero.
    EXPECT_EQ(Vec3{}.Normalized(), Vec3{});
    EXPECT_NEAR(Vec3(3, 4, 0).Normalized().Magnitude(), 1, 1e-6f);
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {0, 5, 0}), 90, 1e-4f);
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3f);
    EXPECT_EQ(Vec3::Angle({0, 0, 0}, {1, 0, 0}), 0);
    // The length of the axis cancels out: the dot product 6 over the squared length 4 is 1.5,
    // times (2, 0, 0) is (3, 0, 0).
    EXPECT_EQ(Vec3::Project({3, 4, 0}, {2, 0, 0}), Vec3(3, 0, 0));
    EXPECT_EQ(Vec3::Project({3, 4, 0}, {0, 0, 0}), Vec3{});
}

TEST(Mathf, RoundingFollowsTheGamesRules) {
    struct Case {
        float value;
        int rounded, truncated, ceiled;
    };
    // Halves round to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Truncation
    // goes towards zero, taking -2.7 to -2.
    const Case cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3}, {-0.5f, 0, 0, 0},
        {-1.5f, -2, -1, -1}, {-2.7f, -3, -2, -2}, {3.2f, 3, 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceiled) << c.value;
    }
    EXPECT_EQ(Mathf::Clamp01(-0.1f), 0);
    EXPECT_EQ(Mathf::Clamp01(1.1f), 1);
}

TEST(Mathf, AnglesWrapIntoTheCircle) {
    struct Case {
        float a, b, repeated, delta;
    };
    const Case cases[] = {
        {-30, 10, 330, 40}, {350, 10, 350, 20}, {10, 350, 10, -20}, {0, 180, 0, 180}, {720, -1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat360(c.a), c.repeated, 1e-4f) << c.a;
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " " << c.b;
    }
    // Adding 360 to so small a negative rounds to exactly 360 in a float, which is outside the
    // range, so the wrap must catch that result as well.
    EXPECT_LT(Mathf::Repeat360(-1e-6f), 360.0f);
}

}  // namespace
