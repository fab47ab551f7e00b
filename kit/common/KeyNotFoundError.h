#pragma once
#include <stdexcept>
#include <string>

namespace Oskavel::Common {

// A lookup by key found nothing.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace Oskavel::Common
