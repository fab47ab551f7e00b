#pragma once

namespace Oskavel::Common::Extentions {

// The base of event arguments. Polymorphic, so a handler of plain EventArgs can ask which
// arguments it was given.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

}  // namespace Oskavel::Common::Extentions
