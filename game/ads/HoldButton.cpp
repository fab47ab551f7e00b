/*
 * Turns a press into a timed hold. OnPointer starts it on Down, Update advances progress_ each
 * frame and raises onHeld at 1, and an Up before that raises onTooShort. Losing interactability,
 * or being enabled or disabled, resets the hold without raising either event.
 */
#include "game/ads/HoldButton.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace game {

void HoldButton::Reflect(platform::TypeBuilder<HoldButton>& t) {
  t.Field("interactable", &HoldButton::interactable)
      .Field("pressedScale", &HoldButton::pressedScale)
      .Field("holdSeconds", &HoldButton::holdSeconds)
      .Field("fill", &HoldButton::fill)
      .Field("onHeld", &HoldButton::onHeld)
      .Field("onTooShort", &HoldButton::onTooShort)
      .ReadOnly("progress", &HoldButton::Progress);
}

bool HoldButton::HandlesPointer(platform::PointerEventKind kind) const {
  return kind == platform::PointerEventKind::Down || kind == platform::PointerEventKind::Up;
}

void HoldButton::OnPointer(const platform::PointerEvent& e) {
  if (e.kind == platform::PointerEventKind::Down) {
    if (!IsInteractable()) return;
    pressed_ = true;
    progress_ = 0;
    ShowProgress();
    return;
  }
  // After a completed hold pressed_ is already false, so lifting the finger raises nothing.
  if (e.kind != platform::PointerEventKind::Up || !pressed_) return;
  // Read before Reset, which sets progress_ back to 0.
  const bool early = progress_ < 1;
  Reset();
  if (early) onTooShort.Invoke();
}

void HoldButton::OnEnable() { Reset(); }
void HoldButton::OnDisable() { Reset(); }

void HoldButton::Update() {
  if (!pressed_) return;
  if (!IsInteractable()) {
    Reset();
    return;
  }
  // Real time: a paused game must not stretch the hold.
  const float step = holdSeconds > 0 ? platform::Time::UnscaledDeltaTime() / holdSeconds : 1.0f;
  // With holdSeconds 2, a frame of 0.5 s adds 0.25, so four such frames complete the hold. A
  // holdSeconds of zero or less gives a step of 1 and completes on the first Update after the
  // press.
  progress_ = std::min(1.0f, progress_ + step);
  ShowProgress();
  if (progress_ < 1) return;
  // Done once per press; the finger has to lift and press again for another.
  pressed_ = false;
  onHeld.Invoke();
}

void HoldButton::Reset() {
  pressed_ = false;
  progress_ = 0;
  ShowProgress();
}

void HoldButton::ShowProgress() const {
  if (fill) fill.GetTransform().SetLocalScale({progress_, progress_, 1});
}

}  // namespace game
