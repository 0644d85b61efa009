#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// What a curve of a clip drives on its target object.
enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    // Degrees about z.
    LocalRotationZ,
    // The colour of the object's image, text, sprite renderer or world text.
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    ImageFillAmount,
    // Steps rather than blends: the object is active while the value is 0.5 or more.
    Active
};

template <class T>
struct Keyframe {
    float time;
    T value;
};

// A keyframed animation made by code. Curves name their target by a path of child names from the
// animated object ("" is the object itself) and blend linearly between keys; events name an operation
// that the animated object's components run when playback passes their time.
//
//   auto show = std::make_shared<AnimationClip>("show");
//   show->AnchoredPosition("Panel", {{0, {0, -1900}}, {0.3f, {0, 0}}}).Alpha("Panel", {{0, 0}, {0.3f, 1}});
//   show->Event(0.3f, "MiddleOfAnimation");
class AnimationClip {
public:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        std::vector<Keyframe<float>> keys;
        // Value at time t: the first key's before it, the last key's after it.
        float Sample(float t) const;
    };
    struct AnimationEvent {
        float time;
        std::string function;
    };

    std::string name;
    bool loop = false;

    explicit AnimationClip(std::string name = "", bool loop = false) : name(std::move(name)), loop(loop) {}

    AnimationClip& Add(const std::string& path, AnimatedProperty property, std::vector<Keyframe<float>> keys);
    AnimationClip& AnchoredPosition(const std::string& path, const std::vector<Keyframe<Vec2>>& keys);
    AnimationClip& LocalPosition(const std::string& path, const std::vector<Keyframe<Vec3>>& keys);
    AnimationClip& LocalScale(const std::string& path, const std::vector<Keyframe<Vec3>>& keys);
    AnimationClip& RotationZ(const std::string& path, std::vector<Keyframe<float>> keys);
    AnimationClip& Tint(const std::string& path, const std::vector<Keyframe<Color>>& keys);
    AnimationClip& Alpha(const std::string& path, std::vector<Keyframe<float>> keys);
    AnimationClip& Active(const std::string& path, const std::vector<Keyframe<bool>>& keys);
    AnimationClip& Event(float time, std::string function);

    const std::vector<Curve>& Curves() const { return curves; }
    // By time.
    const std::vector<AnimationEvent>& Events() const { return events; }
    // The time of the last key or event.
    float Length() const { return length; }

private:
    template <class T, class F>
    AnimationClip& Split(const std::string& path, const std::vector<Keyframe<T>>& keys,
                         std::initializer_list<AnimatedProperty> properties, F channel);

    std::vector<Curve> curves;
    std::vector<AnimationEvent> events;
    float length = 0;
};

}  // namespace engine
