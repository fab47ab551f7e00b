#pragma once

namespace platform::ads {

// The gender an ad request may name for targeting; Unknown leaves it out.
enum class AdGender { Unknown, Male, Female };

}  // namespace platform::ads
