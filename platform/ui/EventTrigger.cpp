/*
 * Routes each kind of pointer event to its own SceneEvent. For does the mapping, and both the
 * query and the delivery go through it, so they agree on which event a kind means.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& t) {
  t.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onBeginDrag", &EventTrigger::onBeginDrag)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onEndDrag", &EventTrigger::onEndDrag)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick);
}

const SceneEvent& EventTrigger::For(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Down:
      return onPointerDown;
    case PointerEventKind::BeginDrag:
      return onBeginDrag;
    case PointerEventKind::Drag:
      return onDrag;
    case PointerEventKind::EndDrag:
      return onEndDrag;
    case PointerEventKind::Up:
      return onPointerUp;
    case PointerEventKind::Click:
      return onPointerClick;
  }
  // Reached only by a kind without a case above; a reference has to refer to some event.
  return onPointerClick;
}

bool EventTrigger::HandlesPointer(PointerEventKind kind) const {
  const SceneEvent& e = For(kind);
  // A kind counts as handled only when something is attached, either as a binding or as a listener
  // added at run time.
  return !e.bindings.empty() || e.ListenerCount() > 0;
}

void EventTrigger::OnPointer(const PointerEvent& e) {
  // Invoked without an argument, so the pointer's position does not reach the operations.
  if (IsActiveAndEnabled()) For(e.kind).Invoke();
}

}  // namespace platform
