#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Oskavel::Common {

// Class names as the kit writes them: namespaces joined by dots
// ("Oskavel.Ads.Api.NullAdNetwork"), taken from the C++ type itself so that they
// cannot drift from the code.
class TypeName {
 public:
  static std::string FullNameOf(std::type_index type);
  // The last part of the full name: "NullAdNetwork".
  static std::string SimpleNameOf(std::type_index type);

  template <class T>
  static std::string FullName() {
    return FullNameOf(typeid(T));
  }
  template <class T>
  static std::string SimpleName() {
    return SimpleNameOf(typeid(T));
  }
};

}  // namespace Oskavel::Common
