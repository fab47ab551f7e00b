#pragma once
#include <cstdint>

namespace platform {

// Names one tween of the current engine. It reads as not running once the tween has
// finished, been stopped or replaced, or its object is gone.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(std::uint64_t serial, std::uint32_t slot) : serial_(serial), slot_(slot) {}

  bool IsRunning() const;
  // Ends the tween where it stands, without its completion call.
  void Stop() const;
  explicit operator bool() const { return serial_ != 0; }

  std::uint64_t Serial() const { return serial_; }
  std::uint32_t Slot() const { return slot_; }

 private:
  std::uint64_t serial_ = 0;
  std::uint32_t slot_ = 0;
};

}  // namespace platform
