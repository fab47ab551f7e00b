/*
 * Sets the layer once, at start, on a particle system of the same object; without one it does
 * nothing.
 */
#include "game/core/SortingLayerOrder.h"

#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void SortingLayerOrder::Reflect(platform::TypeBuilder<SortingLayerOrder>&) {}

void SortingLayerOrder::Start() {
  if (auto* ps = GetComponent<platform::ParticleSystem>()) ps->sortingLayer = "Particle";
}

}  // namespace game
