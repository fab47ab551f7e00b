#pragma once
#include <memory>

#include "kit/notifications/INotificationHandler.h"
#include "kit/ui/ToggleBase.h"

namespace Oskavel::Notifications::UI {

// The player's notification switch. What it shows is authored in the scene; a change
// goes to the handler, which stores it.
class NotificationToggleButton : public Oskavel::UI::Api::ToggleBase {
 public:
  static void Reflect(platform::TypeBuilder<NotificationToggleButton>& t);

  void OnEnable() override;
  void OnValueChanged(bool isEnabled) override;

 private:
  std::shared_ptr<Api::INotificationHandler> _notificationsHandler;
};

}  // namespace Oskavel::Notifications::UI
