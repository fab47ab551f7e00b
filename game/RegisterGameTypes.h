#pragma once

namespace game {

// Registers the game's component types by name, for scene files (called at start-up).
void RegisterGameTypes();

}  // namespace game
