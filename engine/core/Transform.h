#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Local placement of an object; world values are computed through the parents on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}

    GameObject& GetGameObject() const { return owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q) { localRotation = q; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }
    void SetLocalScale(float s) { localScale = {s, s, s}; }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation = Quaternion::Euler(e); }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    // World Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quaternion::Euler(e)); }
    Vec3 LossyScale() const;

    // Turns about the world z axis by degrees.
    void RotateZ(float degrees);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    GameObject& owner;
    Vec3 localPosition{};
    Quaternion localRotation{};
    Vec3 localScale{1, 1, 1};
};

}  // namespace engine
