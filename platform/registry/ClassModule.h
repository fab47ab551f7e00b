#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/ClassInfo.h"

namespace platform {

// One module of the class registry: its classes in declaration order.
class ClassModule {
 public:
  explicit ClassModule(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  const std::vector<const ClassInfo*>& Classes() const { return view_; }
  ClassInfo& Add(std::unique_ptr<ClassInfo> info) {
    view_.push_back(info.get());
    owned_.push_back(std::move(info));
    return *owned_.back();
  }

 private:
  std::string name_;
  std::vector<std::unique_ptr<ClassInfo>> owned_;
  std::vector<const ClassInfo*> view_;
};

}  // namespace platform
