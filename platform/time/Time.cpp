#include "platform/time/Time.h"

#include "platform/core/Engine.h"

namespace platform {

float Time::deltaTime() { return static_cast<float>(Engine::Current().DeltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
double Time::time() { return Engine::Current().GameTime(); }
double Time::realtimeSinceStartup() { return Engine::Current().RealTime(); }
float Time::timeScale() { return Engine::Current().TimeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
long long Time::frameCount() { return Engine::Current().Frame(); }

}  // namespace platform
