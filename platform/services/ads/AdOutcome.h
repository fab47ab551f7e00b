#pragma once
#include <string>
#include <utility>

namespace platform::ads {

// How one load ends: with an ad, or with a failure message. A failure without a
// message of its own takes the configured failure message.
class AdOutcome {
 public:
  static AdOutcome Fill() { return AdOutcome(true, {}); }
  static AdOutcome Fail(std::string message = {}) { return AdOutcome(false, std::move(message)); }

  bool IsFill() const { return fill_; }
  const std::string& Message() const { return message_; }

 private:
  AdOutcome(bool fill, std::string message) : fill_(fill), message_(std::move(message)) {}
  bool fill_;
  std::string message_;
};

}  // namespace platform::ads
