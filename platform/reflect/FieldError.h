#pragma once
#include <stdexcept>

namespace platform {

// A field value that does not fit its field (wrong type, dangling reference, missing asset).
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
