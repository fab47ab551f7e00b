#pragma once

namespace platform {

enum class LoadSceneMode { Single, Additive };

}  // namespace platform
