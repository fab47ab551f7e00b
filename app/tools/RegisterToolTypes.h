#pragma once

namespace tools {

// Registers the developer pages' components (the Gallery scene's), after the engine's own.
void RegisterToolTypes();

}  // namespace tools
