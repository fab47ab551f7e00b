/*
 * Builds instances of one registered class from type-erased arguments and casts them to the types
 * it implements. Construct tries the constructors in the order they were added, and CastTo relies
 * on the caster stored under the exact target type.
 */
#include "platform/registry/ClassInfo.h"

namespace platform {

ClassInfo::ClassInfo(std::string fullName, std::type_index type, bool isAbstract)
    : fullName_(std::move(fullName)), type_(type), abstract_(isAbstract) {
  // "Oskavel.Ads.Api.IAdNetwork" gives "IAdNetwork"; a name without a dot is kept whole.
  auto dot = fullName_.rfind('.');
  simpleName_ = dot == std::string::npos ? fullName_ : fullName_.substr(dot + 1);
}

std::vector<std::type_index> ClassInfo::Implemented() const {
  std::vector<std::type_index> out;
  for (const auto& [t, c] : casters_) out.push_back(t);
  return out;
}

ClassInstance ClassInfo::Construct(const std::vector<std::any>& args) const {
  if (abstract_) throw ConstructionError("cannot construct abstract class " + fullName_);
  for (const auto& ctor : ctors_) {
    std::shared_ptr<void> made;
    // A constructor returning false has rejected the arguments, so the next one is tried.
    if (ctor(args, made)) return ClassInstance{made, this};
  }
  throw ConstructionError("no constructor of " + fullName_ + " takes " + std::to_string(args.size()) +
                          " argument(s) of the given types");
}

std::shared_ptr<void> ClassInfo::CastTo(const std::shared_ptr<void>& object, std::type_index type) const {
  auto it = casters_.find(type);
  if (it == casters_.end() || !object) return nullptr;
  return it->second(object);
}

}  // namespace platform
