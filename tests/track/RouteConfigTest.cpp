/*
 * Feeds small route documents, built as text by Route, through parsing and reading, and checks
 * which are accepted and what the error says about the others. Each bad document breaks one rule,
 * so the expected message can only come from that rule.
 */
#include "track/RouteConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using game::RouteConfig;

// A valid pair one unit apart with no turn, so that in the scale test only the scale can be
// refused.
constexpr const char* TwoPoints =
    R"({"name": "a", "position": [0, 0], "heading": 0}, {"name": "b", "position": [1, 0], "heading": 0})";

// Both arguments go into the JSON as raw text, so a caller can pass values that are meant to be
// refused.
std::string Route(const std::string& wayPoints, const std::string& spriteScale = "2") {
    return R"({"unit": {"turnRadiusX": 1.5, "turnRadiusY": 1.5, "turnTilt": -90, "scale": 0.7, "spriteScale": )" +
           spriteScale +
           R"(}, "start": [0, 0], "finish": {"position": [0, 1], "size": [0.3, 1]}, "wayPoints": [)" +
           wayPoints + "]}";
}

TEST(RouteConfig, RefusesARouteTheDrivingCannotFollowNamingTheWayPoint) {
    struct Case {
        const char* wayPoints;
        const char* message;
    };
    // The second case puts the points 0.0004 apart, which is zero when rounded to thousandths. In
    // the third, a turn about (0, 1.5) with radius 1.5 passes through (1.5, 1.5) at heading 90, so
    // a target at x = 1.4 is off the curve.
    const Case cases[] = {
        {R"({"name": "only", "position": [0, 0], "heading": 0})", "at least two way points"},
        {R"({"name": "a", "position": [0, 0], "heading": 0}, {"name": "b", "position": [0.0004, 0], "heading": 0})",
         "'b': coincides with way point 'a' at 1/1000"},
        {R"({"name": "a", "position": [0, 0], "heading": 0, "rotator": [0, 1.5]},
            {"name": "b", "position": [1.4, 1.5], "heading": 90})",
         "'a': the turn's target 'b' lies"},
        {R"({"name": "a", "position": [0, 0], "heading": 0}, {"name": "b", "position": [3], "heading": 0})",
         "must be a pair of numbers"},
    };
    for (const Case& c : cases) {
        try {
            RouteConfig::Read(engine::DataFile::Parse("data/route.json", Route(c.wayPoints)));
            ADD_FAILURE() << c.message;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data/route.json"), std::string::npos) << e.what();
        }
    }
}

TEST(RouteConfig, TakesATurnWhoseTargetLiesOnItsEllipse) {
    // Heading 0 is the lowest point of the circle about (0, 1.5), which is (0, 0), and heading 90
    // is its rightmost, (1.5, 1.5): both way points fit.
    const RouteConfig route = RouteConfig::Read(engine::DataFile::Parse(
        "route.json", Route(R"({"name": "a", "position": [0, 0], "heading": 0, "rotator": [0, 1.5]},
                               {"name": "b", "position": [1.5, 1.5], "heading": 90})")));
    ASSERT_EQ(route.wayPoints.size(), 2u);
    EXPECT_TRUE(route.wayPoints[0].turns);
    EXPECT_EQ(route.wayPoints[1].name, "b");
}

TEST(RouteConfig, TakesALookScaleOnlyWhereTheUnitStillFitsTheRoad) {
    // The upper limit itself is allowed; 2.6 and 0.4 below lie just outside the range at either
    // end.
    EXPECT_EQ(RouteConfig::Read(engine::DataFile::Parse("route.json", Route(TwoPoints, "2.5"))).spriteScale,
              2.5f);
    for (const char* scale : {"0.4", "2.6", "-1"}) {
        try {
            RouteConfig::Read(engine::DataFile::Parse("data/route.json", Route(TwoPoints, scale)));
            ADD_FAILURE() << scale << " accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.Entry(), "/unit/spriteScale") << e.what();
            EXPECT_EQ(e.Fault(), "must lie between 0.5 and 2.5") << e.what();
        }
    }
}

}  // namespace
