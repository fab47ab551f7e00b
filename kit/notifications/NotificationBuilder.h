#pragma once
#include <memory>
#include <string>

#include "kit/notifications/Notification.h"

namespace Oskavel::Notifications::Api {

// Fills in one notification. Build returns that notification itself, so calls
// made after Build still change it; copies of a builder share it too.
class NotificationBuilder {
 public:
  NotificationBuilder();

  NotificationBuilder& SetTitle(const std::string& title);
  NotificationBuilder& SetText(const std::string& text);
  // Throws DuplicateKeyError when the key is already there.
  NotificationBuilder& AddUserData(const std::string& key, const std::string& value);
  std::shared_ptr<Notification> Build() const;

 private:
  std::shared_ptr<Notification> _notification;
};

}  // namespace Oskavel::Notifications::Api
