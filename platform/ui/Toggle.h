#pragma once
#include "platform/reflect/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

template <class T>
class TypeBuilder;

// An on/off switch: a tap flips it; onValueChanged carries the new value (bool).
// `graphic` is shown while on.
class Toggle : public Selectable {
 public:
  static void Reflect(TypeBuilder<Toggle>& t);
  void Start() override;
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  SceneObject graphic;
  SceneEvent onValueChanged;

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace platform
