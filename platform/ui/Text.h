#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextAlignment.h"

namespace platform {

template <class T>
class TypeBuilder;

// Text on the UI canvas, in the game's font (Andika), inside the object's rectangle,
// centred vertically. Size is in layout units. Never outlined.
class Text : public Component {
 public:
  static void Reflect(TypeBuilder<Text>& t);
  std::string text;
  float fontSize = 40;
  Color color{0.35f, 0.22f, 0.22f, 1};
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;
  bool raycastTarget = false;
};

}  // namespace platform
