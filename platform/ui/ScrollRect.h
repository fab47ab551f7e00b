#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

template <class T>
class TypeBuilder;
class Scrollbar;

// Scrolled content: dragging inside the viewport (this object's rectangle) moves
// `content`'s anchored position, kept so that the content never leaves a gap; linked
// scroll bars follow and drive it. onValueChanged carries the horizontal position 0..1.
class ScrollRect : public Component, public PointerHandler {
 public:
  static void Reflect(TypeBuilder<ScrollRect>& t);
  void Start() override;
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;

  // 0 = start (left / bottom), 1 = end.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  SceneObject content;
  bool horizontal = true;
  bool vertical = false;
  // False: the content is centred on the viewport at anchored position 0 and moves half
  // its extra size either way. True: at 0 the content's start (top or left edge) meets
  // the viewport's, and it travels its whole extra size upwards or leftwards from there;
  // the vertical position then reads 1 at the top and 0 at the bottom.
  bool startAtEdge = false;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  SceneEvent onValueChanged;

 private:
  void Clamp();
  void SyncBars();
  Vec2 Range() const;
};

}  // namespace platform
