/*
 * Finds the engine text in Awake and writes labels to it; before that, or without one, SetText
 * drops the string.
 */
#include "kit/ui/TextBase.h"

#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"

namespace Oskavel::UI::Api {

void TextBase::Reflect(platform::TypeBuilder<TextBase>& t) { t.Base<UIComponent>(); }

void TextBase::SetText(const std::string& text) {
  if (_text) _text->text = text;
}

void TextBase::Awake() { _text = GetComponent<platform::Text>(); }

}  // namespace Oskavel::UI::Api
