/*
 * Registers the text settings by name; Text is plain data and does no work of its own here.
 */
#include "platform/ui/Text.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment)
      .Field("bold", &Text::bold)
      .Field("raycastTarget", &Text::raycastTarget);
}

}  // namespace platform
