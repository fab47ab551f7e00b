/*
 * Lets callers run an action and reverse it through one interface.
 */
#pragma once

namespace Oskavel::Common::Api {

class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual void Execute() = 0;
  virtual void Undo() = 0;
};

}  // namespace Oskavel::Common::Api
