#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Engine;

// The desktop window: made resizable, F11 toggles full screen, and its event pump turns
// keys, mouse and touch into samples for the engine's event system. Mouse points are
// scaled from window points to the pixels drawn (they differ on high-density screens);
// touches arrive as fractions of the window and are scaled to those pixels too.
class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    std::string title = "Sleepover";
  };
  struct Size {
    int w = 0, h = 0;
  };
  // Null, with the reason in `error`, when there is no video device or no window.
  static std::unique_ptr<Window> Create(Engine& engine, const Options& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Sdl() const { return window_; }
  // Window events into the event system; returns false once the window was closed.
  bool PumpEvents();
  void ToggleFullscreen();
  bool Fullscreen() const { return fullscreen_; }
  // The window's size in points (what the mouse reports).
  Size PointSize() const;
  // The pixels drawn into the window; the window's point size until told.
  void SetPixelSize(std::function<Size()> size) { pixelSize_ = std::move(size); }
  // Sees every window event after it was translated (the developer overlay's GUI wants them).
  void AddEventListener(std::function<void(const void* sdlEvent)> l) { eventListeners_.push_back(std::move(l)); }

 private:
  Window(Engine& engine, const Options& options);
  Size PixelSize() const;

  Engine& engine_;
  Options options_;
  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  std::function<Size()> pixelSize_;
  std::vector<std::function<void(const void*)>> eventListeners_;
};

}  // namespace platform
