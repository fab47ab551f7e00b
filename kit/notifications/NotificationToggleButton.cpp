#include "kit/notifications/NotificationToggleButton.h"

#include "platform/reflect/TypeRegistry.h"

#include "kit/common/OskavelManager.h"

namespace Oskavel::Notifications::UI {

void NotificationToggleButton::Reflect(platform::TypeBuilder<NotificationToggleButton>& t) {
  t.Base<Oskavel::UI::Api::ToggleBase>().Op("OnValueChanged", &NotificationToggleButton::OnValueChanged);
}

void NotificationToggleButton::OnEnable() {
  if (!_notificationsHandler) _notificationsHandler = OskavelManager::NotificationHandler();
}

void NotificationToggleButton::OnValueChanged(bool isEnabled) {
  if (_notificationsHandler) _notificationsHandler->SetEnabledState(isEnabled);
}

}  // namespace Oskavel::Notifications::UI
