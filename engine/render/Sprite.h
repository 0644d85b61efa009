#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

// A picture file under the asset folder with how it is placed: the pivot (0..1 of its size, 0,0 lower
// left), pixels per world unit and an optional 9-slice border in the file's pixels (left, right, top,
// bottom). The natural size
// comes from the file's header, so the headless backend knows it too.
class Sprite {
public:
    struct Border {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
        bool operator==(const Border&) const = default;
    };
    struct Settings {
        Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        Border border;
        bool operator==(const Settings&) const = default;
    };

    // The interface shows a sprite pixel as 100 / pixelsPerUnit reference pixels, and the world camera
    // at its usual size shows 100 reference pixels per world unit.
    static constexpr float ReferencePixelsPerUnit = 100;

    // One shared sprite per path and settings. A file that can't be read gives a sprite of size 0
    // (and one warning in the log).
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    static std::shared_ptr<const Sprite> Load(const std::string& path, const Settings& settings);
    static std::shared_ptr<const Sprite> Load(const std::string& path, Border border);

    const std::string& Path() const { return path; }
    const std::string& FullPath() const { return fullPath; }
    Vec2 Size() const { return size; }
    Vec2 Pivot() const { return settings.pivot; }
    float PixelsPerUnit() const { return settings.pixelsPerUnit; }
    const Border& GetBorder() const { return settings.border; }
    bool IsVector() const { return vector; }
    // Size in world units.
    Vec2 WorldSize() const { return size / settings.pixelsPerUnit; }
    // A quad of the given size placed by the pivot: lower left, lower right, upper right, upper left.
    std::array<Vec2, 4> PivotQuad(Vec2 quadSize) const {
        Vec2 lo{-settings.pivot.x * quadSize.x, -settings.pivot.y * quadSize.y};
        Vec2 hi = lo + quadSize;
        return {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
    }

    Sprite(std::string path, const Settings& settings);

private:
    std::string path;
    std::string fullPath;
    Settings settings;
    Vec2 size{};
    bool vector = false;
};

}  // namespace engine
