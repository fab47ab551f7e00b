#pragma once
#include <stdexcept>

namespace platform {

// A script command that cannot be carried out, or an expectation that does not hold.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
