/*
 * Looks up and fills in the description of one component type. Lookups are linear scans by exact
 * name. The two Add methods replace an entry of the same name in place, so names stay unique and a
 * redeclared entry keeps its position.
 */
#include "platform/reflect/TypeInfo.h"

namespace platform {

bool TypeInfo::IsA(const std::string& typeName) const {
  if (typeName == name_) return true;
  for (const auto& b : bases_)
    if (b == typeName) return true;
  return false;
}

// The result points into the vector, so a later AddField can invalidate it.
const FieldInfo* TypeInfo::FindField(const std::string& name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& name) const {
  for (const auto& o : ops_)
    if (o.name == name) return &o;
  return nullptr;
}

void TypeInfo::AddField(FieldInfo f) {
  for (auto& existing : fields_)
    if (existing.name == f.name) {
      existing = std::move(f);  // a derived class redeclares a base field
      return;
    }
  fields_.push_back(std::move(f));
}

void TypeInfo::AddOperation(OperationInfo op) {
  for (auto& existing : ops_)
    if (existing.name == op.name) {
      existing = std::move(op);
      return;
    }
  ops_.push_back(std::move(op));
}

}  // namespace platform
