#pragma once

namespace platform {

class Gui;

// Implemented by components that draw test panels on the immediate-mode GUI. Every GUI
// pass calls OnGui of each enabled one on an active object, in tree order.
class GuiPanel {
 public:
  virtual ~GuiPanel() = default;
  virtual void OnGui(Gui& gui) = 0;
};

}  // namespace platform
