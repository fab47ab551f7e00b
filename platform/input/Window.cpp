/*
 * Opens an SDL window and turns its events into key and pointer samples. Create() sets the hints,
 * starts SDL video and then opens the window, so a Window handed to a caller starts with a live
 * handle. PumpEvents() drains SDL's queue, puts what it understands into the engine's event system
 * and then shows the raw event to the listeners. Mouse and touch samples end up in the same
 * top-left pixel space, though they are scaled differently.
 */
#include "platform/input/Window.h"

#include <SDL.h>

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawPointer.h"

namespace platform {
namespace {

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

std::unique_ptr<Window> Window::Create(Engine& engine, const Options& options, std::string* error) {
  std::unique_ptr<Window> w(new Window(engine, options));
  // Touches come as touches, the mouse as the mouse: SDL must not copy one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 480, 270);
  return w;
}

Window::Window(Engine& engine, const Options& options) : engine_(engine), options_(options) {}

Window::~Window() {
  // The handle is still null when Create() gave up before or at opening the window.
  if (window_) SDL_DestroyWindow(window_);
}

void Window::ToggleFullscreen() {
  if (!window_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Window::Size Window::PointSize() const {
  Size s{options_.width, options_.height};
  if (window_) SDL_GetWindowSize(window_, &s.w, &s.h);
  return s;
}

Window::Size Window::PixelSize() const { return pixelSize_ ? pixelSize_() : PointSize(); }

bool Window::PumpEvents() {
  EventSystem& es = EventSystem::Of(engine_);
  bool open = true;
  const Size points = PointSize();
  const Size pixels = PixelSize();
  // Pixels per point: a 1280 point window drawn with 2560 pixels gives 2, so a mouse x of 100
  // becomes 200. A zero size divides by 1 instead.
  const float sx = static_cast<float>(pixels.w) / static_cast<float>(points.w > 0 ? points.w : 1);
  const float sy = static_cast<float>(pixels.h) / static_cast<float>(points.h > 0 ? points.h : 1);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_KEYDOWN:
        // Holding a key makes SDL send repeated key-downs; without the repeat test, holding F11
        // would flip the mode over and over.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        if (IsBackKey(e.key.keysym.sym) && !e.key.repeat) es.QueueKey(KeyCode::Back, true);
        break;
      case SDL_KEYUP:
        if (IsBackKey(e.key.keysym.sym)) es.QueueKey(KeyCode::Back, false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL made from a touch are dropped, since the finger cases below
        // already queue that touch.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        es.Queue({e.type == SDL_MOUSEBUTTONDOWN ? RawPointer::Phase::Down : RawPointer::Phase::Up,
                  static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy, false, 0});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        es.Queue({RawPointer::Phase::Move, static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy,
                  false, 0});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        RawPointer::Phase ph = e.type == SDL_FINGERDOWN ? RawPointer::Phase::Down
                               : e.type == SDL_FINGERUP ? RawPointer::Phase::Up
                                                        : RawPointer::Phase::Move;
        // Touches need the full size rather than a ratio, and an F11 earlier in this loop may have
        // changed it, so it is read again: x 0.25 of 2560 pixels is 640.
        const Size now = PixelSize();
        es.Queue({ph, e.tfinger.x * static_cast<float>(now.w), e.tfinger.y * static_cast<float>(now.h), true,
                  static_cast<std::int64_t>(e.tfinger.fingerId)});
        break;
      }
      default:
        break;
    }
    // Runs for event types ignored above too. The next poll overwrites e, so a listener must not
    // keep the pointer.
    for (auto& l : eventListeners_) l(&e);
  }
  return open;
}

}  // namespace platform
