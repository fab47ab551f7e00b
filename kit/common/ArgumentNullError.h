/*
 * Reports a missing argument by name, and can be caught as std::invalid_argument.
 */
#pragma once
#include <stdexcept>
#include <string>

namespace Oskavel::Common {

// A required argument was absent.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}

  // The reference is valid only while this error object lives.
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Oskavel::Common
