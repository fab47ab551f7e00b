#pragma once

namespace platform {

// Keys the engine knows by name. The event system keeps key codes as numbers (the
// platform's own codes pass through unnamed); these values are fixed, since scripts
// and recordings name keys by their number.
enum class KeyCode : int {
  Back = 27,  // escape on a keyboard; a phone's back button arrives as the same key
};

}  // namespace platform
