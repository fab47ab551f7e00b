#pragma once

namespace platform {

// Names one constructor signature of a registered class: Ctor<>, Ctor<std::string, int>, ...
template <class... Args>
struct Ctor {};

}  // namespace platform
