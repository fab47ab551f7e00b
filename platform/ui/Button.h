#pragma once
#include "platform/reflect/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

template <class T>
class TypeBuilder;

// A tappable button: raises onClick when pressed and released on it while interactable.
class Button : public Selectable {
 public:
  static void Reflect(TypeBuilder<Button>& t);
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;
  void OnDisable() override { pressed_ = false; }
  // Raises onClick as a tap would (automation and tests).
  void Press();

  SceneEvent onClick;
};

}  // namespace platform
