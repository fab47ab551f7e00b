#include "kit/notifications/NotificationToggleButton.h"

#include "platform/reflect/TypeRegistry.h"

#include "kit/common/OskavelManager.h"
#include "platform/ui/Toggle.h"

namespace Oskavel::Notifications::UI {

void NotificationToggleButton::Reflect(platform::TypeBuilder<NotificationToggleButton>& t) {
  t.Base<Oskavel::UI::Api::ToggleBase>().Op("OnValueChanged", &NotificationToggleButton::OnValueChanged);
}

void NotificationToggleButton::OnEnable() {
  if (!_notificationsHandler) _notificationsHandler = OskavelManager::NotificationHandler();
  // Show the stored choice, so that a switch turned off in an earlier run does not
  // read "on" again.
  if (_toggle && _notificationsHandler) _toggle->SetIsOnWithoutNotify(_notificationsHandler->GetEnabledState());
}

void NotificationToggleButton::OnValueChanged(bool isEnabled) {
  if (_notificationsHandler) _notificationsHandler->SetEnabledState(isEnabled);
}

}  // namespace Oskavel::Notifications::UI
