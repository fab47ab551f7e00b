#pragma once

namespace platform {

// Frame time for game code. Game time scales with timeScale; real time does not.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long long FrameCount();
};

}  // namespace platform
