#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/DevOverlay.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiFonts.h"
#include "platform/gui/GuiRenderer.h"
#include "platform/math/Vec2.h"

struct ImGuiContext;

namespace platform {

class Engine;
class Renderer;

// The immediate-mode GUI: Dear ImGui drawn with our SDL renderer back end in the
// engine's GUI pass, after the scene. Each pass runs the panels (components that are
// GuiPanels, then panels added in code) and the developer overlay. Its pointer is the
// event system's, so automation touches work headless too: a press that goes down on a
// button (or on the overlay) is claimed, and the scene sees nothing of it. F1 (the
// event system's key kOverlayKey) toggles the overlay.
class GuiLayer : public std::enable_shared_from_this<GuiLayer> {
 public:
  static constexpr int kOverlayKey = 0x4000003A;  // SDL's key code for F1
  // How many times the GUI was drawn into the frame (headless runs draw it only for pictures).
  long long Draws() const { return draws_; }

  // The engine's GUI layer, drawn with this renderer (made on the first call).
  static GuiLayer& Install(Engine& engine, Renderer& renderer);
  // Null until installed.
  static GuiLayer* Of(Engine& engine);

  GuiLayer(Engine& engine, Renderer& renderer);
  ~GuiLayer();
  GuiLayer(const GuiLayer&) = delete;
  GuiLayer& operator=(const GuiLayer&) = delete;

  int AddPanel(std::function<void(Gui&)> panel);
  void RemovePanel(int id);
  DevOverlay& Overlay() { return overlay_; }
  // False when the renderer has gone or the fonts could not be made (nothing is drawn).
  bool Ready() const { return renderer_ != nullptr && ready_; }

 private:
  void Attach();
  void Pass();
  void Redraw();
  void FeedPointer();
  void OnWindowEvent(const void* sdlEvent);
  bool Claims(Vec2 screen);
  void Close();

  Engine& engine_;
  Renderer* renderer_;
  ImGuiContext* context_ = nullptr;
  GuiRenderer backend_;
  std::unique_ptr<GuiFonts> fonts_;
  std::unique_ptr<Gui> gui_;
  DevOverlay overlay_;
  struct Panel {
    int id;
    std::function<void(Gui&)> draw;
  };
  std::vector<Panel> panels_;
  int nextPanel_ = 1;
  int hook_ = 0;
  bool ready_ = false;
  bool drawn_ = false;        // the last pass drew something that a redraw should show again
  long long passFrame_ = -1;  // the frame of the last pass
  long long draws_ = 0;
  std::vector<Rect> claimRects_;
  bool claimSeen_ = false, releasePending_ = false;
};

}  // namespace platform
