#pragma once
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Selectable.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A button for grown-ups: it acts only after being held down for holdSeconds, so one
// tap of a child does nothing. While held, `fill` grows from nothing to full size (the
// progress the player sees); letting go early shrinks it back and raises onTooShort.
class HoldButton : public platform::Selectable {
 public:
  static void Reflect(platform::TypeBuilder<HoldButton>& t);
  bool HandlesPointer(platform::PointerEventKind kind) const override;
  void OnPointer(const platform::PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // 0 when idle, 1 when the hold is complete.
  float Progress() const { return progress_; }

  float holdSeconds = 1;
  platform::SceneObject fill;
  platform::SceneEvent onHeld;
  platform::SceneEvent onTooShort;

 private:
  void Reset();
  void ShowProgress() const;
  float progress_ = 0;
};

}  // namespace game
