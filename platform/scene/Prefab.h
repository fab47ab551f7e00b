#pragma once
#include <memory>
#include <string>

#include "platform/core/JsonFwd.h"

namespace platform {

// An object template of the resource store: one object tree in the scene file format.
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::string path, std::shared_ptr<const Json> root) : path_(std::move(path)), root_(std::move(root)) {}
  explicit operator bool() const { return root_ != nullptr; }
  const std::string& Path() const { return path_; }
  const Json& Root() const { return *root_; }

 private:
  std::string path_;
  std::shared_ptr<const Json> root_;
};

}  // namespace platform
