/*
 * Looks up the engine switch once in Awake, so ToggleComponent returns null until then.
 */
#include "kit/ui/ToggleBase.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Toggle.h"

namespace Oskavel::UI::Api {

void ToggleBase::Reflect(platform::TypeBuilder<ToggleBase>& t) { t.Base<UIComponent>(); }

void ToggleBase::Awake() { _toggle = GetComponent<platform::Toggle>(); }

}  // namespace Oskavel::UI::Api
