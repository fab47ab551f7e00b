/*
 * Keeps run-wide values in static members, so there is one shared copy that does not depend on a
 * component existing. ResetForNewRun sets them back together.
 */
#pragma once
#include <array>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// More run-wide state; `isErase` is the scratch gate of the spa level's cards.
class tempVar : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<tempVar>& t);

  static inline std::array<int, 9> Levels{};
  static inline std::array<platform::Sprite, 5> stage{};
  static inline std::array<platform::Sprite, 5> boy{};
  static inline std::array<platform::Sprite, 8> girl{};
  static inline std::array<platform::Sprite, 11> cake{};
  static inline std::array<platform::Sprite, 6> makeup{};
  static inline bool isErase = false;
  static inline int curYoga = 0;
  static inline int curGym = 0;

  // A static added above needs a line in this method too, or its value carries over into the next
  // run.
  static void ResetForNewRun();
};

}  // namespace game
