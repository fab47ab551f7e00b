#pragma once
#include <string>

namespace platform::ads {

// What a rewarded video grants when it has been watched to the end.
struct AdReward {
  std::string type;
  double amount = 0;
  bool operator==(const AdReward&) const = default;
};

}  // namespace platform::ads
