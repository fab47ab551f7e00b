/*
 * Runs one Dear ImGui frame per engine GUI pass and joins it to the event system's pointer.
 * Install makes the layer and Attach hooks it into the engine, renderer, window and event system.
 * When a press goes down, Claims tests it against the button rectangles left by the last pass;
 * FeedPointer then turns the claim into ImGui's mouse button, and Pass draws the panels and leaves
 * new rectangles. Redraw shows the finished draw data again without running a panel. Once Close
 * has run, Ready is false and neither Pass nor Redraw draws.
 */
#include "platform/gui/GuiLayer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/GuiPanel.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Window.h"
#include "platform/render/Renderer.h"
#include "platform/scene/detail/World.h"

namespace platform {
namespace {

// Restores the current ImGui context on leaving: several engines (tests) may each have one.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* c) : before_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
  ~ContextScope() { ImGui::SetCurrentContext(before_); }

 private:
  ImGuiContext* before_;
};

}  // namespace

// Attach is a step of its own because it calls weak_from_this, which gives an empty pointer inside
// a constructor, before a shared_ptr owns the object.
GuiLayer& GuiLayer::Install(Engine& engine, Renderer& renderer) {
  if (auto* g = Of(engine)) return *g;
  auto layer = std::make_shared<GuiLayer>(engine, renderer);
  engine.SetService(layer);
  layer->Attach();
  return *layer;
}

GuiLayer* GuiLayer::Of(Engine& engine) { return engine.Service<GuiLayer>(); }

GuiLayer::GuiLayer(Engine& engine, Renderer& renderer)
    : engine_(engine), renderer_(&renderer), backend_(renderer.Sdl()), overlay_(engine) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  // CreateContext need not leave the new context current when another already is, so it is
  // selected before its IO is touched.
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no files of ImGui's own
  io.LogFilename = nullptr;
  io.BackendRendererName = "sleepover-sdl-renderer";
  io.BackendPlatformName = "sleepover-event-system";
  // Lets ImGui put more vertices in one draw list than a 16-bit index can reach; GuiRenderer::Draw
  // adds each command's VtxOffset in return.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // The values are indices into io.KeysDown, which OnWindowEvent fills by SDL scancode, so both
  // must use scancodes and not key codes.
  io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
  io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
  io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
  io.KeyMap[ImGuiKey_PageUp] = SDL_SCANCODE_PAGEUP;
  io.KeyMap[ImGuiKey_PageDown] = SDL_SCANCODE_PAGEDOWN;
  io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
  io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
  io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
  io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
  io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
  ImGui::StyleColorsDark();
  fonts_ = std::make_unique<GuiFonts>(*io.Fonts);
  gui_ = std::make_unique<Gui>(*fonts_);
  std::string error;
  // Nothing sets ready_ again later, so a failure here turns the GUI off for the life of the
  // layer.
  ready_ = backend_.UploadFonts(*io.Fonts, &error);
  if (!ready_) Log::Write("GUI: the font texture cannot be made: " + error + "; the GUI is not drawn");
}

GuiLayer::~GuiLayer() {
  // The hook holds a bare this, unlike the weak pointers given out in Attach, so it must be
  // removed before the layer goes.
  if (hook_) engine_.RemoveHook(hook_);
  if (context_) ImGui::DestroyContext(context_);
}

void GuiLayer::Attach() {
  hook_ = engine_.AddHook(FramePhase::Gui, [this] { Pass(); });
  // The renderer, the window and the event system keep these; they reach us only while we live.
  std::weak_ptr<GuiLayer> self = weak_from_this();
  renderer_->AddOverlay([self] {
    if (auto g = self.lock()) g->Redraw();
  });
  if (Window* window = engine_.GetWindow())
    window->AddEventListener([self](const void* e) {
      if (auto g = self.lock()) g->OnWindowEvent(e);
    });
  renderer_->AddCloseListener([self] {
    if (auto g = self.lock()) g->Close();
  });
  EventSystem::Of(engine_).SetPressClaim([self](Vec2 screen) {
    auto g = self.lock();
    return g && g->Claims(screen);
  });
}

// Called while the renderer is closing. The back end forgets its texture without destroying it,
// and with no claim rectangles left, presses go to the scene again.
void GuiLayer::Close() {
  backend_.Release();
  renderer_ = nullptr;
  drawn_ = false;
  claimRects_.clear();
}

int GuiLayer::AddPanel(std::function<void(Gui&)> panel) {
  panels_.push_back({nextPanel_, std::move(panel)});
  // Ids start at 1 and are not used again after a panel is removed, so an old id cannot remove a
  // newer panel.
  return nextPanel_++;
}

void GuiLayer::RemovePanel(int id) {
  panels_.erase(std::remove_if(panels_.begin(), panels_.end(), [id](const Panel& p) { return p.id == id; }),
                panels_.end());
}

bool GuiLayer::Claims(Vec2 screen) {
  if (!renderer_ || claimRects_.empty()) return false;
  const Renderer::Viewport v = renderer_->GameViewport();
  // From game pixels with y up to output pixels with y down: with a viewport at y 100 and 800
  // high, screen y 50 becomes 850.
  const float x = static_cast<float>(v.x) + screen.x, y = static_cast<float>(v.y + v.h) - screen.y;
  for (const Rect& r : claimRects_)
    if (r.Contains(x, y)) {
      // Remembered for FeedPointer, because the press may already be over when the GUI pass runs.
      claimSeen_ = true;
      return true;
    }
  return false;
}

void GuiLayer::FeedPointer() {
  ImGuiIO& io = ImGui::GetIO();
  const EventSystem& es = EventSystem::Of(engine_);
  const Renderer::Viewport v = renderer_->GameViewport();
  const Vec2 p = es.Position();
  io.MousePos = ImVec2(static_cast<float>(v.x) + p.x, static_cast<float>(v.y + v.h) - p.y);
  // ImGui sees one button change per frame: a press that went down and up within one
  // frame is shown down now and up the next.
  bool down;
  // For a tap within one frame, claimSeen_ is set but PressClaimed() is already false: this pass
  // shows down and sets releasePending_, and the next shows up. A claim that arrives while a
  // release is pending keeps claimSeen_ and is shown one pass later. A longer press follows
  // PressClaimed() until it ends.
  if (releasePending_) {
    down = false;
    releasePending_ = false;
  } else if (claimSeen_) {
    down = true;
    claimSeen_ = false;
    releasePending_ = !es.PressClaimed();
  } else {
    down = es.PressClaimed();
  }
  io.MouseDown[0] = down;
}

void GuiLayer::Pass() {
  // Noted even when nothing can be drawn, so that Redraw can tell whether this frame's pass has
  // come yet.
  passFrame_ = engine_.Frame();
  if (!Ready()) return;
  ContextScope scope(context_);
  EventSystem& es = EventSystem::Of(engine_);
  if (es.KeyDown(kOverlayKey)) overlay_.Toggle();

  std::vector<GuiPanel*> components;
  for (GuiPanel* p : engine_.GetWorld().FindAll<GuiPanel>())
    if (auto* c = dynamic_cast<Component*>(p); c && c->IsEnabled()) components.push_back(p);
  // A pending release keeps the frame going even with nothing to show; otherwise ImGui would still
  // hold the button down when a panel next appears.
  if (components.empty() && panels_.empty() && !overlay_.Visible() && !releasePending_) {
    // Nothing to show: no ImGui frame at all.
    drawn_ = false;
    claimRects_.clear();
    // An old claim must not turn into a press on whatever is shown later.
    claimSeen_ = false;
    return;
  }

  ImGuiIO& io = ImGui::GetIO();
  // Has to come before NewFrame: ImGui locks the atlas during a frame, and the texture must hold
  // the new sizes before they are drawn.
  if (fonts_->BakeWanted()) {
    std::string error;
    if (!backend_.UploadFonts(*io.Fonts, &error)) Log::Write("GUI: the font texture cannot be remade: " + error);
  }
  io.DisplaySize = ImVec2(static_cast<float>(renderer_->OutputWidth()), static_cast<float>(renderer_->OutputHeight()));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui needs a time step above zero; a delta of 0 is passed as 0.0001 seconds.
  io.DeltaTime = static_cast<float>(std::max(engine_.UnscaledDeltaTime(), 1e-4));
  if (!renderer_->Headless()) {
    const SDL_Keymod mods = SDL_GetModState();
    io.KeyCtrl = (mods & KMOD_CTRL) != 0;
    io.KeyShift = (mods & KMOD_SHIFT) != 0;
    io.KeyAlt = (mods & KMOD_ALT) != 0;
    io.KeySuper = (mods & KMOD_GUI) != 0;
  }
  FeedPointer();

  ImGui::NewFrame();
  const Renderer::Viewport v = renderer_->GameViewport();
  gui_->BeginPass(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.w), static_cast<float>(v.h));
  for (GuiPanel* p : components) {
    auto* c = dynamic_cast<Component*>(p);
    // The list was gathered before any panel ran, and an earlier panel may have destroyed this
    // component.
    if (c->Alive()) detail::World::Guard(*c, "OnGui", [&] { p->OnGui(*gui_); });
  }
  // The size is read again on each turn, so a panel added by another is drawn in this same pass.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto draw = panels_[i].draw;  // a panel may add or remove panels
    try {
      draw(*gui_);
    } catch (const std::exception& e) {
      Log::Write(std::string("Error in a GUI panel: ") + e.what());
    }
  }
  gui_->EndPass();
  // A copy, since the overlay works on the list too; it replaces claimRects_ only when the pass is
  // finished.
  std::vector<Rect> claims = gui_->ButtonRects();
  overlay_.Draw(claims);
  ImGui::Render();
  // A headless frame nobody looks at is not drawn; a capture's redraw shows this pass.
  if (renderer_->DrawsEveryFrame()) {
    backend_.Draw(ImGui::GetDrawData());
    ++draws_;
  }
  claimRects_ = std::move(claims);
  drawn_ = true;
}

// ImGui keeps the draw data of the last Render until the next NewFrame, so it can be drawn again
// as it is.
void GuiLayer::Redraw() {
  // A frame draws the GUI in its GUI pass; a redraw after that pass (a headless frame
  // drawn only for a capture) or outside frames (a screenshot at the end of a run) shows
  // the last pass again.
  if ((engine_.InFrame() && passFrame_ != engine_.Frame()) || !drawn_ || !Ready()) return;
  ContextScope scope(context_);
  backend_.Draw(ImGui::GetDrawData());
  ++draws_;
}

void GuiLayer::OnWindowEvent(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // F1 goes through the event queue, so a real key and a queued one reach the toggle in Pass
      // by the same path. Repeats are dropped, or holding the key would flip the overlay again and
      // again.
      if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat) EventSystem::Of(engine_).QueueKey(kOverlayKey, down);
      const int code = e.key.keysym.scancode;
      if (code >= 0 && code < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[code] = down;
      break;
    }
    case SDL_TEXTINPUT:
      io.AddInputCharactersUTF8(e.text.text);
      break;
    case SDL_MOUSEWHEEL:
      // Added up, because several wheel events may arrive between two frames; ImGui resets the sum
      // at the end of its frame.
      io.MouseWheel += static_cast<float>(e.wheel.y);
      io.MouseWheelH += static_cast<float>(e.wheel.x);
      break;
    default:
      break;
  }
}

}  // namespace platform
