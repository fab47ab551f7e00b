#pragma once
#include <stdexcept>

namespace platform {

// Use of a handle whose object or component no longer exists (or never did).
class MissingObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace platform
