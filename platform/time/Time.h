#pragma once

namespace platform {

// Frame time for game code. Game time scales with timeScale; real time does not.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long long frameCount();
};

}  // namespace platform
