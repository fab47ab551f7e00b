#pragma once

namespace platform {

// Registers the engine's own component types by name (explicitly, at start-up).
void RegisterPlatformTypes();

}  // namespace platform
