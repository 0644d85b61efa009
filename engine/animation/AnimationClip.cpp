/*
 * Builds clips by breaking every animated value into single-float curves. The typed builders pass
 * through Split or go straight to Add, which sorts the keys, extends the clip's length and stores
 * the curve. Sampling then relies on that sorted order to find the two keys around a time. Each
 * builder returns the clip itself so that calls can be chained.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>

namespace engine {

float AnimationClip::Curve::Sample(float t) const {
    // A curve without keys is still stored by Add and reads as 0, so it drives its property to 0
    // rather than leaving it alone.
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two range checks above leave t strictly between the first and last key, so there is a
    // key on both sides. With several keys at one time, the last of them becomes a, which makes
    // the value jump there.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe<float>& k) { return v < k.time; });
    const Keyframe<float>& b = *next;
    const Keyframe<float>& a = *(next - 1);
    // Holds the earlier key until the next one is reached; a blend from 1 to 0 would switch the
    // object off halfway.
    if (property == AnimatedProperty::Active) return a.value;
    float span = b.time - a.time;
    // With keys -1900 at 0 and 0 at 0.3, t = 0.15 gives -1900 + 1900 * 0.5 = -950.
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
}

AnimationClip& AnimationClip::Add(const std::string& path, AnimatedProperty property,
                                  std::vector<Keyframe<float>> keys) {
    // Stable, so keys given for the same time stay in the caller's order and a jump goes the
    // intended way.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe<float>& a, const Keyframe<float>& b) { return a.time < b.time; });
    if (!keys.empty()) length = std::max(length, keys.back().time);
    curves.push_back({path, property, std::move(keys)});
    return *this;
}

// Makes one curve per property. The position of a property in the list is the index handed to
// channel, so both must use the same order.
template <class T, class F>
AnimationClip& AnimationClip::Split(const std::string& path, const std::vector<Keyframe<T>>& keys,
                                    std::initializer_list<AnimatedProperty> properties, F channel) {
    int index = 0;
    for (AnimatedProperty p : properties) {
        std::vector<Keyframe<float>> one;
        for (const Keyframe<T>& k : keys) one.push_back({k.time, channel(k.value, index)});
        Add(path, p, std::move(one));
        ++index;
    }
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(const std::string& path,
                                               const std::vector<Keyframe<Vec2>>& keys) {
    return Split(path, keys, {AnimatedProperty::AnchoredPositionX, AnimatedProperty::AnchoredPositionY},
                 [](Vec2 v, int i) { return i == 0 ? v.x : v.y; });
}

AnimationClip& AnimationClip::LocalPosition(const std::string& path,
                                            const std::vector<Keyframe<Vec3>>& keys) {
    return Split(path, keys,
                 {AnimatedProperty::LocalPositionX, AnimatedProperty::LocalPositionY,
                  AnimatedProperty::LocalPositionZ},
                 [](Vec3 v, int i) {
                     return std::array{v.x, v.y, v.z}[i];
                 });
}

AnimationClip& AnimationClip::LocalScale(const std::string& path, const std::vector<Keyframe<Vec3>>& keys) {
    return Split(
        path, keys,
        {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ},
        [](Vec3 v, int i) {
            return std::array{v.x, v.y, v.z}[i];
        });
}

AnimationClip& AnimationClip::RotationZ(const std::string& path, std::vector<Keyframe<float>> keys) {
    return Add(path, AnimatedProperty::LocalRotationZ, std::move(keys));
}

AnimationClip& AnimationClip::Tint(const std::string& path, const std::vector<Keyframe<Color>>& keys) {
    return Split(path, keys,
                 {AnimatedProperty::ColorR, AnimatedProperty::ColorG, AnimatedProperty::ColorB,
                  AnimatedProperty::ColorA},
                 [](const Color& c, int i) {
                     return std::array{c.r, c.g, c.b, c.a}[i];
                 });
}

AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<Keyframe<float>> keys) {
    // The same property as the fourth channel of Tint: if a path has both, the curve added later
    // wins, because the animator applies curves in order.
    return Add(path, AnimatedProperty::ColorA, std::move(keys));
}

AnimationClip& AnimationClip::Active(const std::string& path, const std::vector<Keyframe<bool>>& keys) {
    return Split(path, keys, {AnimatedProperty::Active}, [](bool on, int) { return on ? 1.0f : 0.0f; });
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
    // Keeps events sorted by time, with those at equal times firing in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, {time, std::move(function)});
    // An event after the last key makes the clip longer: keys up to 0.3 and an event at 0.5 give a
    // length of 0.5.
    length = std::max(length, time);
    return *this;
}

}  // namespace engine
