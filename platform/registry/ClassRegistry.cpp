/*
 * Holds the modules and finds classes across them by scanning in registration order, so the first
 * match wins.
 */
#include "platform/registry/ClassRegistry.h"

namespace platform {

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry registry;
  return registry;
}

// A repeated name returns the existing module. References stay valid as modules_ grows, until
// Clear destroys the modules.
ClassModule& ClassRegistry::AddModule(const std::string& name) {
  for (auto& m : modules_)
    if (m->Name() == name) return *m;
  modules_.push_back(std::make_unique<ClassModule>(name));
  return *modules_.back();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
  for (const auto& m : modules_)
    for (const ClassInfo* c : m->Classes())
      if (c->Type() == type) return c;
  return nullptr;
}

const ClassInfo* ClassRegistry::FindByFullName(const std::string& fullName) const {
  for (const auto& m : modules_)
    for (const ClassInfo* c : m->Classes())
      if (c->FullName() == fullName) return c;
  return nullptr;
}

}  // namespace platform
