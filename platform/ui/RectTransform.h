#pragma once
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// The rectangle of a UI object, in layout units of its canvas: an anchor inside the
// parent's rectangle (0..1, centre by default), a position relative to that anchor, a
// display size and a pivot. The anchored position is read from and written to the
// object's local position, so moves by tweens and drags show up in it directly.
class RectTransform : public Component {
 public:
  static void Reflect(TypeBuilder<RectTransform>& t);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& p);
  Vec2 SizeDelta() const { return size_; }
  void SetSizeDelta(const Vec2& s) { size_ = s; }
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(const Vec2& a);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(const Vec2& p) { pivot_ = p; }

  // Size of this rectangle (the canvas's own for a canvas root).
  Vec2 RectSize() const;
  // Where the anchor lies in the parent's local space.
  Vec2 AnchorOffset() const;

 private:
  Vec2 anchor_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
};

}  // namespace platform
