/*
 * Reads every value from the current engine at the time of the call and keeps no state; frame
 * deltas are narrowed to float, while running times stay double to keep their precision as they
 * grow.
 */
#include "platform/time/Time.h"

#include "platform/core/Engine.h"

namespace platform {

float Time::DeltaTime() { return static_cast<float>(Engine::Current().DeltaTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
double Time::GameTime() { return Engine::Current().GameTime(); }
double Time::RealtimeSinceStartup() { return Engine::Current().RealTime(); }
float Time::TimeScale() { return Engine::Current().TimeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
long long Time::FrameCount() { return Engine::Current().Frame(); }

}  // namespace platform
