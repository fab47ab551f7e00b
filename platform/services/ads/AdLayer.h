#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/input/RawPointer.h"
#include "platform/math/Rect.h"
#include "platform/services/ads/AdScreenState.h"

namespace platform {
class Engine;
class Renderer;
}  // namespace platform

namespace platform::ads {

// Puts the ad network's screen model on screen and routes touches to it. Layers, top to
// bottom: a full-screen ad, the GUI (test panels), banners, the scene; each takes the
// touches on it before the layers beneath.
//
// Banners are drawn right after the scene, at their edge with an outlined seam towards
// the game. A full-screen ad is drawn last in the frame, in the GUI phase after the GUI
// layer (install this after GuiLayer), and last in a redraw outside frames: it covers
// everything with the big close button in its corner; a rewarded video shows its
// countdown and progress, then its end card.
//
// While a full-screen panel of the game is up (on a canvas sorted above the scene's: the
// quit dialog, the loading screen), banners are drawn beneath it with the scene and
// take no touch. Debug builds write one line for each touchable object of a scene that
// lies under a banner.
//
// A press going down on a banner, or anywhere while a full-screen ad is up, is the ads'
// (nothing beneath gets any of it); it becomes a tap of the ad when it is released over
// the same part (close button, body, banner) it went down on.
class AdLayer : public std::enable_shared_from_this<AdLayer> {
 public:
  // The engine's ad layer, drawn with this renderer (made on the first call).
  static AdLayer& Install(Engine& engine, Renderer& renderer);
  // Null until installed.
  static AdLayer* Of(Engine& engine);

  AdLayer(Engine& engine, Renderer& renderer);
  AdLayer(const AdLayer&) = delete;
  AdLayer& operator=(const AdLayer&) = delete;
  ~AdLayer();

  // The event system asks with each press and its release; true: the ads take it.
  bool TakesPointer(const RawPointer& pointer);

 private:
  struct Part {
    enum class Kind { None, CloseButton, Body, Banner } kind = Kind::None;
    Rect rect;
    bool operator==(const Part&) const = default;
  };
  struct Frame;

  void Attach();
  Frame FrameFor(const AdScreenState& state) const;
  void DrawBanners();
  void DrawFullScreen();
  Part PartAt(const AdScreenState& state, float x, float y) const;
  void DrawBanner(const Frame& f, const AdBannerStrip& strip);
  void DrawOverlay(const Frame& f, const AdOverlay& overlay);
  void DrawVideoExtras(const Frame& f, const AdOverlay& overlay);
  void DrawCaption(const std::string& caption, float x, float y, float height);
  void CheckOverlap(const AdScreenState& state);

  Engine& engine_;
  Renderer* renderer_;
  int hook_ = 0;
  long long fullScreenFrame_ = -1;  // the frame whose GUI pass drew the full-screen ad
  Part pressed_;
  int checkedScene_ = 0;
  std::vector<std::string> reported_;
};

}  // namespace platform::ads
