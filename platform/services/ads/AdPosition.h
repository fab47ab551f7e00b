#pragma once

namespace platform::ads {

// The screen edge a banner sits at.
enum class AdPosition { Top, Bottom };

}  // namespace platform::ads
