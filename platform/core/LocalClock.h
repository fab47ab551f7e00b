#pragma once
#include <optional>

namespace platform {

// The device's local date and time; tests can set it.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class LocalClock {
 public:
  LocalDateTime Now() const;
  void Set(const LocalDateTime& fixed) { fixed_ = fixed; }
  void Reset() { fixed_.reset(); }

 private:
  std::optional<LocalDateTime> fixed_;
};

}  // namespace platform
