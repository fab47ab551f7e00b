#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Binds the pointer events of its object to operations by name (each event's bindings
// carry their fixed argument, such as the number of the piece being dragged).
class EventTrigger : public Component, public PointerHandler {
 public:
  static void Reflect(TypeBuilder<EventTrigger>& t);
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;

  SceneEvent onPointerDown, onBeginDrag, onDrag, onEndDrag, onPointerUp, onPointerClick;

 private:
  const SceneEvent& For(PointerEventKind kind) const;
};

}  // namespace platform
