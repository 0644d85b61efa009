/*
 * Derives world placement from local values by recursing up the parent chain. Nothing is cached,
 * so a changed ancestor shows in the next read, and each read costs more the deeper the object
 * lies.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// An axis with zero scale gives 0 instead of infinity or NaN: 6 / 2 is 3, but 6 / 0 is 0.
Vec3 SafeDivide(Vec3 v, Vec3 s) {
    auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* p = owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then offset. Unrotated, with scale 2 and position x 5, local x 1
    // becomes 7; adding the offset first would give 12.
    Vec3 p = localRotation * Vec3::Scale(localScale, local) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Undoes the ancestors from the outermost inwards, then this object's own steps in reverse
    // order.
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation) * (p - localPosition), localScale);
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    // Solves parent * local = world for local; normalising keeps rounding errors from building up.
    localRotation = parent ? (Quaternion::Inverse(parent->Rotation()) * world).Normalized() : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies per axis and ignores rotation, so it is only approximate when a rotated object
    // has an unevenly scaled ancestor.
    return parent ? Vec3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::RotateZ(float degrees) {
    // The turn is multiplied on the left to act about the world axis; on the right it would act
    // about the object's own z.
    SetRotation((Quaternion::AngleAxis(degrees, {0, 0, 1}) * Rotation()).Normalized());
}

}  // namespace engine
