/*
 * Collects ad request options in place: the setters write into the one request_ and return the
 * builder so that calls chain. Build copies the result out, so the builder can go on to make
 * further, independent requests.
 */
#include "platform/services/ads/AdRequestBuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace platform::ads {
namespace {

// The linear search keeps first-added order and compares exactly, so "Game" and "game" both stay.
void AddOnce(std::vector<std::string>& list, std::string value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
}

}  // namespace

AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string deviceId) {
  AddOnce(request_.testDevices_, std::move(deviceId));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
  AddOnce(request_.keywords_, std::move(keyword));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::SetGender(AdGender gender) {
  request_.gender_ = gender;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::SetBirthday(std::chrono::year_month_day birthday) {
  // ok() checks the day against month and leap year: 29 February 2023 fails, 29 February 2024
  // passes. A refused date leaves an earlier birthday in place.
  if (!birthday.ok()) {
    Log::Write("Ads: ad request birthday is not a real date; left out");
    return *this;
  }
  request_.birthday_ = birthday;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
  request_.childDirected_ = childDirected;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
  request_.extras_[std::move(key)] = std::move(value);
  return *this;
}

}  // namespace platform::ads
