#pragma once

namespace game {

// Marks a field that editing tools show read-only. It does nothing in the running game;
// a component may list the names of such fields for the developer overlay.
struct ShowOnlyAttribute {
  const char* fieldName = "";
};

}  // namespace game
