#pragma once
#include <cstddef>
#include <cstdint>
#include <ranges>

#include "kit/common/extentions/FlagBits.h"

namespace Oskavel::Common::Extentions {

// The members of T whose bits all lie within a value, walked lazily in FlagBits order.
// The value is read when a walk starts (throwing std::out_of_range if it has no 32-bit
// reading). Every begin() starts an independent walk; nothing is cached, so one selection
// may be walked from several threads at once.
template <platform::DeclaredEnum T, Enumeration V>
class FlagSelection : public std::ranges::view_interface<FlagSelection<T, V>> {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    // Past the end.
    Iterator() = default;
    Iterator(std::size_t index, std::int32_t mask) : _index(index), _mask(mask) { SkipUnselected(); }

    T operator*() const { return Members()[_index]; }
    Iterator& operator++() {
      ++_index;
      SkipUnselected();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return _index == other._index; }

   private:
    static constexpr const auto& Members() { return FlagBits::Ordered<T>; }

    // A member with no 32-bit reading cannot lie within a 32-bit value.
    void SkipUnselected() {
      while (_index < Members().size()) {
        const auto bits = FlagBits::TryRead(Members()[_index]);
        if (bits && (*bits & ~_mask) == 0) return;
        ++_index;
      }
    }

    std::size_t _index = FlagBits::Ordered<T>.size();
    std::int32_t _mask = 0;
  };

  FlagSelection() = default;
  explicit FlagSelection(V value) : _value(value) {}

  Iterator begin() const { return Iterator(0, FlagBits::Read(_value)); }
  Iterator end() const { return Iterator(); }

 private:
  V _value{};
};

}  // namespace Oskavel::Common::Extentions
