#include "track/RouteConfig.h"

#include <cmath>
#include <sstream>

#include "track/MovePanzer.h"

namespace game {
namespace {
constexpr size_t MinWayPoints = 2;

engine::Vec2 ReadVec2(const engine::DataEntry& entry, const std::string& field) {
    const engine::DataEntry value = entry.Field(field);
    const auto& json = value.Json();
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        value.Fail("must be a pair of numbers [x, y]");
    return {json[0].get<float>(), json[1].get<float>()};
}

float ReadFloat(const engine::DataEntry& entry, const std::string& field) {
    const double value = entry.Double(field);
    if (!std::isfinite(value)) entry.Field(field).Fail("must be a finite number");
    return static_cast<float>(value);
}

std::string ShortText(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

float Round3(float v) {
    return std::nearbyint(v / RouteConfig::Precision) * RouteConfig::Precision;
}

bool Coincide(engine::Vec2 a, engine::Vec2 b) {
    return Round3(a.x) == Round3(b.x) && Round3(a.y) == Round3(b.y);
}

RouteConfig::Point ReadPoint(const engine::DataEntry& entry, size_t index) {
    RouteConfig::Point p;
    p.name = entry.String("name", "way point " + std::to_string(index));
    const engine::DataEntry named = entry.Named(p.name);
    p.position = ReadVec2(named, "position");
    p.heading = ReadFloat(named, "heading");
    p.turns = named.Has("rotator");
    if (p.turns) p.rotator = ReadVec2(named, "rotator");
    return p;
}

void CheckRoute(const RouteConfig& route, const std::vector<engine::DataEntry>& entries,
                const engine::DataEntry& root) {
    if (route.wayPoints.size() < MinWayPoints)
        root.Field("wayPoints").Fail("a route needs at least two way points");
    for (size_t i = 0; i < route.wayPoints.size(); ++i) {
        const RouteConfig::Point& p = route.wayPoints[i];
        for (size_t j = i + 1; j < route.wayPoints.size(); ++j)
            if (Coincide(p.position, route.wayPoints[j].position))
                entries[j]
                    .Named(route.wayPoints[j].name)
                    .Fail("coincides with way point '" + p.name + "' at 1/1000");
        if (!p.turns) continue;
        const RouteConfig::Point& target = route.wayPoints[(i + 1) % route.wayPoints.size()];
        const engine::Vec2 onEllipse = route.EllipsePoint(p.rotator, target.heading);
        const float off = std::hypot(onEllipse.x - target.position.x, onEllipse.y - target.position.y);
        if (off > RouteConfig::EllipseTolerance)
            entries[i].Named(p.name).Fail("the turn's target '" + target.name + "' lies " +
                                          std::to_string(off) + " off its ellipse");
    }
}
}  // namespace

engine::Vec2 RouteConfig::EllipsePoint(engine::Vec2 rotator, float heading) const {
    return MovePanzer::EllipsePoint(rotator, heading, turnRadiusX, turnRadiusY, turnTilt);
}

RouteConfig RouteConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

RouteConfig RouteConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    RouteConfig route;
    const engine::DataEntry unit = root.Field("unit");
    route.turnRadiusX = ReadFloat(unit, "turnRadiusX");
    route.turnRadiusY = ReadFloat(unit, "turnRadiusY");
    route.turnTilt = ReadFloat(unit, "turnTilt");
    route.unitScale = ReadFloat(unit, "scale");
    route.spriteScale = ReadFloat(unit, "spriteScale");
    if (route.spriteScale < MinSpriteScale || route.spriteScale > MaxSpriteScale)
        unit.Field("spriteScale")
            .Fail("must lie between " + ShortText(MinSpriteScale) + " and " + ShortText(MaxSpriteScale));
    route.start = ReadVec2(root, "start");
    const engine::DataEntry finish = root.Field("finish");
    route.finishPosition = ReadVec2(finish, "position");
    route.finishSize = ReadVec2(finish, "size");
    const std::vector<engine::DataEntry> entries = root.Items("wayPoints");
    for (size_t i = 0; i < entries.size(); ++i) route.wayPoints.push_back(ReadPoint(entries[i], i));
    CheckRoute(route, entries, root);
    return route;
}

}  // namespace game
