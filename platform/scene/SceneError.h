#pragma once
#include <stdexcept>

namespace platform {

// A scene file or template that cannot be built: the message names the file, the
// object path and the field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
