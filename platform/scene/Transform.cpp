/*
 * Converts between an object's local position, scale and Euler angles and their world values. Only
 * local values are stored; world ones are worked out on each call by recursion through Parent(),
 * so a change to a parent shows at once in its descendants, and the cost grows with depth.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/detail/Access.h"

namespace platform {

void Transform::Reflect(TypeBuilder<Transform>& t) {
  t.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .ReadOnly("lossyScale", &Transform::LossyScale);
}

Transform* Transform::Parent() const {
  auto node = detail::Access::Node(Object());
  if (!node) return nullptr;
  auto p = node->parent.lock();
  // Component 0 of a node is its Transform, which is what makes the unchecked cast valid.
  if (!p || p->components.empty()) return nullptr;
  return static_cast<Transform*>(p->components[0].get());
}

// Scales, then rotates, then moves, at each level up to the root. With position x 10, scale 2 and
// no rotation, local x 1 becomes 12.
Vec3 Transform::TransformPoint(const Vec3& local) const {
  Vec3 inParent = localPosition_ + Quaternion::FromEuler(localEuler_).Rotate(Vec3::Scale(localScale_, local));
  const Transform* p = Parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order, outermost parent first: x 12 gives (12 - 10) / 2 =
// 1. An axis with scale 0 has no inverse and yields 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Transform* p = Parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 v = Quaternion::FromEuler(localEuler_).Inverse().Rotate(inParent - localPosition_);
  auto div = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
  return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vec3 Transform::Position() const {
  const Transform* p = Parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* p = Parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  Quaternion local = Quaternion::FromEuler(localEuler_);
  const Transform* p = Parent();
  return p ? p->Rotation() * local : local;
}

// A root returns its angles as stored, so 450 stays 450; a child's pass through a quaternion and
// may come back as other angles for the same rotation.
Vec3 Transform::EulerAngles() const {
  if (!Parent()) return localEuler_;
  return Rotation().ToEuler();
}

void Transform::SetEulerAngles(const Vec3& world) {
  const Transform* p = Parent();
  if (!p) {
    localEuler_ = world;
    return;
  }
  // World rotation is parent times local, so the parent's inverse on the left leaves the local
  // part.
  localEuler_ = (p->Rotation().Inverse() * Quaternion::FromEuler(world)).ToEuler();
}

Vec3 Transform::LossyScale() const {
  const Transform* p = Parent();
  return p ? Vec3::Scale(p->LossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(const Vec3& degrees) {
  // Turns about z alone stay exact, as 2D scenes need them.
  if (localEuler_.x == 0 && localEuler_.y == 0 && degrees.x == 0 && degrees.y == 0) {
    // fmod keeps the sign of its first argument, hence the added turn below: 350 + 20 gives 10,
    // and 10 - 30 gives -20, stored as 340.
    float z = std::fmod(localEuler_.z + degrees.z, 360.0f);
    localEuler_.z = z < 0 ? z + 360.0f : z;
    return;
  }
  localEuler_ = (Quaternion::FromEuler(localEuler_) * Quaternion::FromEuler(degrees)).ToEuler();
}

}  // namespace platform
