#pragma once
#include <memory>

namespace platform {

class ClassInfo;

// An object made by the class registry, with the class it was made from.
struct ClassInstance {
  std::shared_ptr<void> object;
  const ClassInfo* cls = nullptr;

  explicit operator bool() const { return object != nullptr; }
  // The object seen as a T, or null when its class is not a T.
  template <class T>
  std::shared_ptr<T> As() const;
};

}  // namespace platform
