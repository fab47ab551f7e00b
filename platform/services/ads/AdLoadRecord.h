#pragma once
#include <string>

#include "platform/services/ads/AdKind.h"
#include "platform/services/ads/AdRequest.h"

namespace platform::ads {

// One load as the network received it; test mode keeps a list of them.
struct AdLoadRecord {
  AdKind kind = AdKind::Banner;
  std::string adUnitId;
  AdRequest request;
};

}  // namespace platform::ads
