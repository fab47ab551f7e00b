#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>

namespace Oskavel::Common::Extentions {

// A list PopRandomElement can take from: walkable, with comparable elements and erase().
template <class List>
concept ErasableList = std::ranges::forward_range<List> && std::equality_comparable<std::ranges::range_value_t<List>> &&
    requires(List& list) {
  list.erase(std::ranges::begin(list));
};

// Random picks from collections: vectors, arrays and any other sequence that can be walked
// twice (it is counted, then walked to the picked position).
//
// Without a generator, each call seeds a fresh one from 128 random bits, so successive calls
// are independent; pass a generator for a reproducible pick. An empty collection throws
// std::out_of_range.
class CollectionExtentions {
 public:
  CollectionExtentions() = delete;

  template <std::ranges::forward_range R>
  static std::ranges::range_value_t<R> GetRandomElement(R&& collection) {
    auto generator = FreshGenerator();
    return GetRandomElement(collection, generator);
  }

  template <std::ranges::forward_range R, std::uniform_random_bit_generator G>
  static std::ranges::range_value_t<R> GetRandomElement(R&& collection, G& generator) {
    return *PickIterator(collection, generator);
  }

  // Picks an element at random, removes the first element equal to it (with duplicates that
  // need not be the picked one) and returns the picked element.
  template <class List>
  requires ErasableList<List>
  static std::ranges::range_value_t<List> PopRandomElement(List& list) {
    auto generator = FreshGenerator();
    return PopRandomElement(list, generator);
  }

  template <class List, std::uniform_random_bit_generator G>
  requires ErasableList<List>
  static std::ranges::range_value_t<List> PopRandomElement(List& list, G& generator) {
    std::ranges::range_value_t<List> picked = *PickIterator(list, generator);
    list.erase(std::ranges::find(list, picked));
    return picked;
  }

 private:
  template <class R, class G>
  static auto PickIterator(R& collection, G& generator) {
    const auto count = static_cast<std::size_t>(std::ranges::distance(collection));
    if (count == 0) throw std::out_of_range("cannot pick an element from an empty collection");
    std::uniform_int_distribution<std::size_t> index(0, count - 1);
    return std::ranges::next(std::ranges::begin(collection),
                             static_cast<std::ranges::range_difference_t<R>>(index(generator)));
  }

  static std::mt19937 FreshGenerator() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937(seed);
  }
};

}  // namespace Oskavel::Common::Extentions
