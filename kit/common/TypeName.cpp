/*
 * Turns a C++ type's runtime name into a dotted class name. FullNameOf demangles and rewrites it,
 * and SimpleNameOf shortens that result.
 */
#include "kit/common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Oskavel::Common {

std::string TypeName::FullNameOf(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with std::free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // If demangling fails, the mangled name is used instead.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted.push_back('.');
      ++i;
    } else {
      dotted.push_back(name[i]);
    }
  }
  return dotted;
}

std::string TypeName::SimpleNameOf(std::type_index type) {
  std::string full = FullNameOf(type);
  // Dots inside template arguments do not separate the class's own namespaces.
  auto end = full.find('<');
  // The search runs backwards from the '<': "A.Box<B.C>" finds the dot at 1 and gives "Box<B.C>".
  auto dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Oskavel::Common
