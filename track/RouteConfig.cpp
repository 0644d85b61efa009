/*
 * Turns the track's data file into a checked RouteConfig. Load opens the file and hands it to
 * Read, which refuses unknown fields, reads each value against its range and builds the way points
 * in file order. CheckRoute then looks at the route as a whole, since spacing and turn geometry
 * depend on several points at once. It runs last because it needs the radii and tilt as well as
 * the points. A fault throws, so a caller gets either a route that passed these checks or none.
 */
#include "track/RouteConfig.h"

#include <cmath>

#include "core/DataChecks.h"
#include "track/MovePanzer.h"

namespace game {
namespace {
// The route is closed, so a single way point would be its own target.
constexpr size_t MinWayPoints = 2;

// A full turn either way covers every heading and tilt.
constexpr double MaxDegrees = 360;
// From too small to see to a unit that fills the track.
constexpr double MinUnitScale = 0.01;
constexpr double MaxUnitScale = 10;
// The finish trigger's least width: thinner than this nothing would ever cross it.
constexpr float MinFinishSize = 0.01f;

float ReadDegrees(const engine::DataEntry& entry, const char* field) {
    return FloatBetween(entry, field, -MaxDegrees, MaxDegrees);
}

// Rounds to the nearest thousandth: 1.2346 becomes 1.235.
float Round3(float v) {
    return std::nearbyint(v / RouteConfig::Precision) * RouteConfig::Precision;
}

// Exact float comparison works here because both sides go through the same rounding. For example,
// 0.0006 and 0.0014 both round to 0.001 and count as equal; both axes must match.
bool Coincide(engine::Vec2 a, engine::Vec2 b) {
    return Round3(a.x) == Round3(b.x) && Round3(a.y) == Round3(b.y);
}

// The index counts from zero and only serves the fallback name, so an unnamed first entry becomes
// "way point 0". Later reads go through the named entry so that their faults can tell which way
// point is meant.
RouteConfig::Point ReadPoint(const engine::DataEntry& entry, size_t index) {
    RouteConfig::Point p;
    p.name = entry.String("name", "way point " + std::to_string(index));
    const engine::DataEntry named = entry.Named(p.name);
    named.RefuseUnknownFields({"name", "position", "heading", "rotator"});
    p.position = ScreenPoint(named, "position");
    p.heading = ReadDegrees(named, "heading");
    // The presence of a rotator alone decides whether the segment leaving this point is a turn;
    // without one, the rotator keeps its default and must not be used.
    p.turns = named.Has("rotator");
    if (p.turns) p.rotator = ScreenPoint(named, "rotator");
    return p;
}

// Entries must run parallel to route.wayPoints, because a fault found at index i is reported
// through entries[i].
void CheckRoute(const RouteConfig& route, const std::vector<engine::DataEntry>& entries,
                const engine::DataEntry& root) {
    if (route.wayPoints.size() < MinWayPoints)
        root.Field("wayPoints").Fail("a route needs at least two way points");
    for (size_t i = 0; i < route.wayPoints.size(); ++i) {
        const RouteConfig::Point& p = route.wayPoints[i];
        // Each pair is compared once, and the later point of the pair gets the blame.
        for (size_t j = i + 1; j < route.wayPoints.size(); ++j)
            if (Coincide(p.position, route.wayPoints[j].position))
                entries[j]
                    .Named(route.wayPoints[j].name)
                    .Fail("coincides with way point '" + p.name + "' at 1/1000");
        if (!p.turns) continue;
        // The modulo closes the loop: with four points, the turn starting at index 3 is checked
        // against the point at index 0.
        const RouteConfig::Point& target = route.wayPoints[(i + 1) % route.wayPoints.size()];
        const engine::Vec2 onEllipse = route.EllipsePoint(p.rotator, target.heading);
        // A target 0.003 and 0.004 off on the two axes is 0.005 away and passes; 0.03 and 0.04
        // give 0.05 and fail.
        const float off = std::hypot(onEllipse.x - target.position.x, onEllipse.y - target.position.y);
        if (off > RouteConfig::EllipseTolerance)
            entries[i].Named(p.name).Fail("the turn's target '" + target.name + "' lies " +
                                          std::to_string(off) + " off its ellipse");
    }
}
}  // namespace

// Shares MovePanzer's formula instead of repeating it, so the check in CheckRoute cannot drift
// from it. The radii and tilt must already be set.
engine::Vec2 RouteConfig::EllipsePoint(engine::Vec2 rotator, float heading) const {
    return MovePanzer::EllipsePoint(rotator, heading, turnRadiusX, turnRadiusY, turnTilt);
}

RouteConfig RouteConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

RouteConfig RouteConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"unit", "start", "finish", "wayPoints"});
    RouteConfig route;
    const engine::DataEntry unit = root.Field("unit");
    unit.RefuseUnknownFields({"turnRadiusX", "turnRadiusY", "turnTilt", "scale", "spriteScale"});
    // A turn wider than the screen would leave it.
    const engine::Vec2 screen = ScreenHalfSize() * 2.0f;
    route.turnRadiusX = FloatBetween(unit, "turnRadiusX", -screen.x, screen.x);
    route.turnRadiusY = FloatBetween(unit, "turnRadiusY", -screen.x, screen.x);
    route.turnTilt = ReadDegrees(unit, "turnTilt");
    route.unitScale = FloatBetween(unit, "scale", MinUnitScale, MaxUnitScale);
    route.spriteScale = FloatBetween(unit, "spriteScale", MinSpriteScale, MaxSpriteScale);
    route.start = ScreenPoint(root, "start");
    const engine::DataEntry finish = root.Field("finish");
    finish.RefuseUnknownFields({"position", "size"});
    route.finishPosition = ScreenPoint(finish, "position");
    route.finishSize = PairBetween(finish, "size", {MinFinishSize, MinFinishSize}, screen);
    const std::vector<engine::DataEntry> entries = root.Items("wayPoints");
    for (size_t i = 0; i < entries.size(); ++i) route.wayPoints.push_back(ReadPoint(entries[i], i));
    CheckRoute(route, entries, root);
    return route;
}

}  // namespace game
