#pragma once
#include "platform/reflect/SceneEvent.h"
#include "platform/ui/ScrollDirection.h"
#include "platform/ui/Selectable.h"

namespace platform {

template <class T>
class TypeBuilder;

// A scroll bar: value 0..1 along its rectangle; dragging or tapping it moves the
// value; onValueChanged carries the new value (float). `handle` is placed along it.
class Scrollbar : public Selectable {
 public:
  static void Reflect(TypeBuilder<Scrollbar>& t);
  void Start() override { PlaceHandle(); }
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  float size = 0.2f;  // the handle's share of the bar
  ScrollDirection direction = ScrollDirection::LeftToRight;
  SceneObject handle;
  SceneEvent onValueChanged;

 private:
  void PlaceHandle();
  float FromPointer(const Vec3& world) const;
  float value_ = 0;
};

}  // namespace platform
