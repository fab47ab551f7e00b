#pragma once
#include <memory>

#include "platform/input/RawPointer.h"
#include "platform/math/Rect.h"
#include "platform/services/ads/AdScreenState.h"

namespace platform {
class Engine;
class Renderer;
}  // namespace platform

namespace platform::ads {

// Puts the ad network's screen model on screen and gives it every touch first, like the
// native views of a real ad SDK lying over the whole game.
//
// Drawn at the very end of each frame: in the GUI phase after the GUI layer (install it
// after GuiLayer), and last in a redraw outside frames. Banners sit at their edge with
// an outlined seam towards the game; a full-screen ad covers everything with the big
// close button in its corner; a rewarded video shows its countdown and progress, then
// its end card.
//
// Touches: a press going down on a banner or anywhere while a full-screen ad is up is
// the ads' (the scene and the GUI get nothing of it); it becomes a tap of the ad when it
// is released over the same part (close button, body, banner) it went down on.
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

  // Draws what the ads show now.
  void Draw();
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
  Part PartAt(const AdScreenState& state, float x, float y) const;
  void DrawBanner(const Frame& f, const AdBannerStrip& strip);
  void DrawOverlay(const Frame& f, const AdOverlay& overlay);
  void DrawVideoExtras(const Frame& f, const AdOverlay& overlay);
  void DrawCaption(const Frame& f, const std::string& caption, float x, float y, float height);

  Engine& engine_;
  Renderer* renderer_;
  int hook_ = 0;
  Part pressed_;
};

}  // namespace platform::ads
