#pragma once

namespace Oskavel {

// Registers the kit's scene components by name with the engine's type registry, so
// that scene files and tools can name them. Safe to call more than once.
void RegisterKitComponents();

}  // namespace Oskavel
