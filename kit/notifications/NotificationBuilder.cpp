/*
 * Fills a single Notification in place through chained calls. Build returns that same object
 * without copying it, so a setter called afterwards also changes what was already handed out.
 */
#include "kit/notifications/NotificationBuilder.h"

#include "kit/common/DuplicateKeyError.h"

namespace Oskavel::Notifications::Api {

NotificationBuilder::NotificationBuilder() : _notification(std::make_shared<Notification>()) {}

NotificationBuilder& NotificationBuilder::SetTitle(const std::string& title) {
  _notification->Title = title;
  return *this;
}

NotificationBuilder& NotificationBuilder::SetText(const std::string& text) {
  _notification->Text = text;
  return *this;
}

NotificationBuilder& NotificationBuilder::AddUserData(const std::string& key, const std::string& value) {
  auto& data = _notification->UserData;
  if (!data) data.emplace();
  // emplace leaves an existing entry alone, so the first value survives when a duplicate key
  // throws.
  if (!data->emplace(key, value).second) throw Common::DuplicateKeyError(key);
  return *this;
}

std::shared_ptr<Notification> NotificationBuilder::Build() const { return _notification; }

}  // namespace Oskavel::Notifications::Api
