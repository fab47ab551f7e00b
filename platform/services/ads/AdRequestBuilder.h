#pragma once
#include <chrono>
#include <string>

#include "platform/services/ads/AdGender.h"
#include "platform/services/ads/AdRequest.h"

namespace platform::ads {

// Builds an AdRequest step by step:
//   AdRequest r = AdRequestBuilder().AddTestDevice("SIMULATOR").AddKeyword("game").Build();
class AdRequestBuilder {
 public:
  // Adding the same test device or keyword twice keeps one.
  AdRequestBuilder& AddTestDevice(std::string deviceId);
  AdRequestBuilder& AddKeyword(std::string keyword);
  AdRequestBuilder& SetGender(AdGender gender);
  // An impossible date (31 February) is left out, with a line in the log.
  AdRequestBuilder& SetBirthday(std::chrono::year_month_day birthday);
  AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
  // A later value for the same key replaces the earlier one.
  AdRequestBuilder& AddExtra(std::string key, std::string value);

  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace platform::ads
