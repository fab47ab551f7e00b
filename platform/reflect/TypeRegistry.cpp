/*
 * Derives the default names of component types and answers lookups by name or by C++ type. An
 * unknown key gives null.
 */
#include "platform/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace platform {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates with malloc, so the buffer is released with free, which accepts the
  // null of a failed call.
  std::free(demangled);
  // "ns::Outer<ns::Arg>" -> "Outer"
  auto angle = full.find('<');
  // Cut before the search for "::", or "ns::Outer<ns::Arg>" would yield "Arg>".
  std::string head = angle == std::string::npos ? full : full.substr(0, angle);
  auto colon = head.rfind("::");
  return colon == std::string::npos ? head : head.substr(colon + 2);
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : owned_) out.push_back(t.get());
  return out;
}

}  // namespace platform
