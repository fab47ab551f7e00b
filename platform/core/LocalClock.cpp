/*
 * Gives the fixed time if set, else the system's local time.
 */
#include "platform/core/LocalClock.h"

#include <ctime>

namespace platform {

LocalDateTime LocalClock::Now() const {
  if (fixed_) return *fixed_;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm years count from 1900, months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace platform
