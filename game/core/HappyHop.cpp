/*
 * Moves the object along sine arcs above a remembered ground position. Hop records the ground and
 * restarts the clock, Update derives the height from elapsed time, and Land restores the ground
 * exactly, also when the component is disabled mid-hop.
 */
#include "game/core/HappyHop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace game {

void HappyHop::Reflect(platform::TypeBuilder<HappyHop>& t) {
  t.Field("height", &HappyHop::height)
      .Field("duration", &HappyHop::duration)
      .Field("hops", &HappyHop::hops)
      .Field("isHopping", &HappyHop::isHopping)
      .Op("Hop", &HappyHop::Hop);
}

void HappyHop::Hop() {
  if (!isHopping) ground_ = GetTransform().LocalPosition();
  isHopping = true;
  time_ = 0;
}

void HappyHop::Update() {
  if (!isHopping) return;
  time_ += platform::Time::DeltaTime();
  if (time_ >= duration || duration <= 0) {
    Land();
    return;
  }
  const float phase = time_ / duration * static_cast<float>(std::max(hops, 1));
  // With height 36, duration 0.5 and hops 2, time 0.125 gives phase 0.5 and the full lift of 36.
  const float lift = height * std::fabs(std::sin(std::numbers::pi_v<float> * phase));
  GetTransform().SetLocalPosition({ground_.x, ground_.y + lift, ground_.z});
}

void HappyHop::OnDisable() {
  if (isHopping) Land();
}

void HappyHop::Land() {
  isHopping = false;
  GetTransform().SetLocalPosition(ground_);
}

}  // namespace game
