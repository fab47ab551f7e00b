#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Position, scale and rotation (Euler angles in degrees) of an object, local to its
// parent; world values go through the parent chain. Every object has exactly one.
class Transform : public Component {
 public:
  static void Reflect(TypeBuilder<Transform>& t);

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const Vec3& e) { localEuler_ = e; }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Vec3 EulerAngles() const;
  void SetEulerAngles(const Vec3& world);
  Quaternion Rotation() const;
  // Product of the scales down the parent chain (rotation ignored).
  Vec3 LossyScale() const;

  // Turns by the given Euler angles about the object's own axes.
  void Rotate(const Vec3& degrees);
  void Translate(const Vec3& delta) { SetPosition(Position() + delta); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  Transform* Parent() const;

 private:
  Vec3 localPosition_;
  Vec3 localScale_ = Vec3::One();
  Vec3 localEuler_;
};

}  // namespace platform
