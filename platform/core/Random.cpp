/*
 * Forwards each call to the current engine's generator, so it throws std::logic_error when no
 * engine is current.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace platform {

int Random::Range(int min, int maxExclusive) { return Engine::Current().Rng().Range(min, maxExclusive); }
float Random::Range(float min, float maxInclusive) { return Engine::Current().Rng().Range(min, maxInclusive); }
float Random::Value() { return Engine::Current().Rng().Value(); }

}  // namespace platform
