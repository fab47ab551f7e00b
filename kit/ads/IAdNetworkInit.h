#pragma once
#include "kit/common/ObjectList.h"

namespace Oskavel::Ads::Api {

// Networks are built without arguments; their settings arrive here, right after.
class IAdNetworkInit {
 public:
  virtual ~IAdNetworkInit() = default;

  virtual void Init(const Common::ObjectList& parameters) = 0;
};

}  // namespace Oskavel::Ads::Api
