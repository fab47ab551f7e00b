#pragma once
#include "kit/common/EventSource.h"

namespace Oskavel::Common::Api {

// Something with an on/off state that tells when it changes.
class ITogglable {
 public:
  virtual ~ITogglable() = default;

  virtual EventSource<bool>& OnStateChanged() = 0;
  virtual bool State() const = 0;
  virtual void SetState(bool state) = 0;
  virtual void Toggle() = 0;
};

}  // namespace Oskavel::Common::Api
