#pragma once

namespace platform {

// Where engine parts hook into a frame. The order of a frame:
// Input, then every component's Update, then delayed calls and sequences, then Motion
// (tweens, animators, particles), then destroys and scene loads, then Render and Gui.
enum class FramePhase { Input, Motion, Render, Gui };

}  // namespace platform
