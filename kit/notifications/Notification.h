#pragma once
#include <map>
#include <optional>
#include <string>

namespace Oskavel::Notifications::Api {

// One notification: what it says and the data that comes with it.
struct Notification {
  std::string Title;
  std::string Text;
  // Absent until the first entry is added.
  std::optional<std::map<std::string, std::string>> UserData;
};

}  // namespace Oskavel::Notifications::Api
