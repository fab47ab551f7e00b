/*
 * Matches the device id against the listed test devices exactly, so case counts.
 */
#include "platform/services/ads/AdRequest.h"

#include <algorithm>

namespace platform::ads {

bool AdRequest::IsTestDevice(std::string_view deviceId) const {
  return std::find(testDevices_.begin(), testDevices_.end(), deviceId) != testDevices_.end();
}

}  // namespace platform::ads
