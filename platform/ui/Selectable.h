#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace platform {

// What buttons, toggles and scroll bars share: the interactable flag (also switched off
// by any non-interactable canvas group above) and the pressed state the renderer shows
// as a small squeeze.
class Selectable : public Component, public PointerHandler {
 public:
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && IsInteractable(); }
  bool interactable = true;
  // Pressed buttons are drawn this much smaller, about their centre.
  float pressedScale = 0.92f;

 protected:
  bool pressed_ = false;
};

}  // namespace platform
