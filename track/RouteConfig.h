#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/storage/DataFile.h"

namespace game {

// The track's designer data: the closed route, the turn ellipse of the track unit, where new units
// start and where the finish line stands.
struct RouteConfig {
    static inline const char* const FileName = "route.json";
    // Way points closer than this count as one; the driving compares positions at this precision.
    static constexpr float Precision = 0.001f;
    // How far a turn's target may lie from its ellipse point: the closing straight step of any unit
    // faster than a crawl covers it.
    static constexpr float EllipseTolerance = 0.01f;
    // How much larger than its file the top-down look of a driving unit is drawn, so that it reads at
    // a phone's size; its collider keeps the file's size. Beyond the upper end it covers the road.
    static constexpr float MinSpriteScale = 0.5f;
    static constexpr float MaxSpriteScale = 2.5f;

    struct Point {
        std::string name;
        engine::Vec2 position;
        // Heading on arrival, degrees about the screen's normal.
        float heading = 0;
        bool turns = false;
        engine::Vec2 rotator;
    };

    std::vector<Point> wayPoints;
    float turnRadiusX = 0;
    float turnRadiusY = 0;
    float turnTilt = 0;
    engine::Vec2 start;
    float unitScale = 1;
    float spriteScale = 1;
    engine::Vec2 finishPosition;
    engine::Vec2 finishSize;

    // Where a turn around rotator puts a unit at heading h.
    engine::Vec2 EllipsePoint(engine::Vec2 rotator, float heading) const;

    // Faults throw engine::DataError naming the file and the way point.
    static RouteConfig Load(const std::string& dataFolder);
    static RouteConfig Read(const engine::DataFile& file);
};

}  // namespace game
