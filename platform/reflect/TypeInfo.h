#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/reflect/FieldInfo.h"
#include "platform/reflect/OperationInfo.h"

namespace platform {

class Component;

// What the engine knows of one component type: its name, its bases, how to make one,
// its fields and its operations. Built once from the type's Reflect declaration.
class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  bool IsA(const std::string& typeName) const;
  bool Creatable() const { return static_cast<bool>(create_); }
  std::shared_ptr<Component> Create() const { return create_ ? create_() : nullptr; }

  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const std::vector<OperationInfo>& Operations() const { return ops_; }
  const FieldInfo* FindField(const std::string& name) const;
  const OperationInfo* FindOperation(const std::string& name) const;

  // Building (TypeBuilder).
  void SetCreate(std::function<std::shared_ptr<Component>()> create) { create_ = std::move(create); }
  void AddBaseName(const std::string& name) { bases_.push_back(name); }
  void AddField(FieldInfo f);
  void AddOperation(OperationInfo op);
  const std::vector<std::string>& BaseNames() const { return bases_; }

 private:
  std::string name_;
  std::type_index type_;
  std::vector<std::string> bases_;
  std::function<std::shared_ptr<Component>()> create_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> ops_;
};

}  // namespace platform
