#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ads/AdGender.h"

namespace platform::ads {

class AdRequestBuilder;

// What a load asks the network for. Immutable; made by AdRequestBuilder. An empty
// request (no options) is what most loads use.
class AdRequest {
 public:
  // The id this simulated device reports. A request that lists it among its test
  // devices gets test ads, captioned "Test Ad" instead of "Ad".
  static constexpr std::string_view kSimulatorDeviceId = "SIMULATOR";

  AdRequest() = default;

  const std::vector<std::string>& TestDevices() const { return testDevices_; }
  const std::vector<std::string>& Keywords() const { return keywords_; }
  AdGender Gender() const { return gender_; }
  const std::optional<std::chrono::year_month_day>& Birthday() const { return birthday_; }
  // Unset unless the request tagged it either way.
  const std::optional<bool>& ChildDirected() const { return childDirected_; }
  const std::map<std::string, std::string>& Extras() const { return extras_; }

  bool IsTestDevice(std::string_view deviceId) const;
  bool WantsTestAds() const { return IsTestDevice(kSimulatorDeviceId); }
  bool IsEmpty() const { return *this == AdRequest(); }

  bool operator==(const AdRequest&) const = default;

 private:
  friend class AdRequestBuilder;
  std::vector<std::string> testDevices_;
  std::vector<std::string> keywords_;
  AdGender gender_ = AdGender::Unknown;
  std::optional<std::chrono::year_month_day> birthday_;
  std::optional<bool> childDirected_;
  std::map<std::string, std::string> extras_;
};

}  // namespace platform::ads
