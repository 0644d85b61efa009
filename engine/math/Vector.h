/*
 * Two- and three-component float vectors that are plain values: the arithmetic operators return a
 * new vector, and the compound ones assign that result back to the object. A Vec2 turns into a
 * Vec3 with z = 0 without a cast, while the way back is spelled out with XY, which drops z. The
 * static helpers build on the same operators, and those that divide by a length first deal with a
 * length at or near zero.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact comparison of each component, so values that differ only by rounding are unequal;
    // compare a distance with a tolerance for those.
    constexpr bool operator==(const Vec2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so it is enough for comparing lengths, provided the other side is
    // squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vec2 can be passed wherever a Vec3 is taken.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // A zero vector stays zero instead of becoming NaN.
    Vec3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, as swapping them flips the sign: x cross y is (0, 0, 1),
    // y cross x is (0, 0, -1).
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static float SqrDistance(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude(); }

    // Moves at most maxDelta toward target and lands exactly on it, never past it.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        Vec3 d = target - current;
        float sq = d.SqrMagnitude();
        // The sign test is needed because squaring would hide a negative maxDelta, which moves
        // away from the target. The zero test keeps the division below from 0/0. From 0 to 10
        // along x, a maxDelta of 12 lands on 10 (100 <= 144), while 4 goes on to 10 / 10 * 4 = 4.
        if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
        return current + d / std::sqrt(sq) * maxDelta;
    }
    // t is clamped to 0..1.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    // A t outside 0..1 carries on along the line: from 0 to 10, t = 1.5 gives 15.
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Angle in degrees between two directions, 0..180.
    static float Angle(Vec3 a, Vec3 b) {
        float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denom < 1e-15f) return 0;
        float c = Dot(a, b) / denom;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29578f;
    }
    // Projects v onto the line through the origin along normal.
    static Vec3 Project(Vec3 v, Vec3 normal) {
        float sq = normal.SqrMagnitude();
        if (sq < 1e-15f) return {};
        // Dividing by the squared length means normal needn't have length 1: v (3, 4, 0) on (2, 0,
        // 0) gives 6 / 4 = 1.5 times the normal, (3, 0, 0).
        return normal * (Dot(v, normal) / sq);
    }
};

}  // namespace engine
