#include "platform/services/ads/AdLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/BannerOverlap.h"

namespace platform::ads {
namespace {

constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Color kOutline = Hex(0x5a3a3a);
// The flat ground of ad_banner, which fills the strip on either side of the picture, and
// its plain grey frame: nothing about a banner should look like part of the game.
constexpr Color kBannerGround = Hex(0xeef0f3);
constexpr Color kBannerFrame = Hex(0x9a9ea6);
constexpr Color kBackdrop = Hex(0x2d1b33);
constexpr Color kWarmWhite = Hex(0xfff6ea);

constexpr float kMargin = 16;      // layout units from the screen's edges
constexpr float kTagHeight = 36;   // the "Ad" tag of a full-screen ad
constexpr float kTimerSize = 110;  // the video's countdown badge
constexpr float kPressedScale = 0.88f;

}  // namespace

// Layout units (origin bottom left, y up) to pixels of the game area (origin top left).
struct AdLayer::Frame {
  float sx = 1, sy = 1, layoutHeight = 720;
  Rect ToPixels(const Rect& r) const {
    return {r.x * sx, (layoutHeight - r.y - r.height) * sy, r.width * sx, r.height * sy};
  }
  float Px(float units) const { return units * sy; }
};

AdLayer& AdLayer::Install(Engine& engine, Renderer& renderer) {
  if (auto* l = Of(engine)) return *l;
  auto layer = std::make_shared<AdLayer>(engine, renderer);
  engine.SetService(layer);
  layer->Attach();
  return *layer;
}

AdLayer* AdLayer::Of(Engine& engine) { return engine.Service<AdLayer>(); }

AdLayer::AdLayer(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(&renderer) {}

AdLayer::~AdLayer() {
  if (hook_) engine_.RemoveHook(hook_);
}

void AdLayer::Attach() {
  std::weak_ptr<AdLayer> self = weak_from_this();
  // Banners right over the scene, under the GUI.
  renderer_->AddSceneOverlay([self] {
    if (auto l = self.lock()) l->DrawBanners();
  });
  // A full-screen ad last of the frame, after the GUI pass of a GUI layer installed
  // before; and again in a redraw outside frames (a screenshot at the end of a run).
  hook_ = engine_.AddHook(FramePhase::Gui, [this] {
#ifndef NDEBUG
    // Drawn or not: a few times a second is enough to catch a button shown late (a next
    // button).
    if (engine_.Frame() % 15 == 0) CheckOverlap(AdNetwork::Instance().Screen().State());
#endif
    // Only into a frame that is drawn: a headless run draws when a picture is taken.
    if (!renderer_ || !renderer_->DrawsEveryFrame()) return;
    fullScreenFrame_ = engine_.Frame();
    DrawFullScreen();
  });
  renderer_->AddOverlay([self] {
    auto l = self.lock();
    if (l && (!l->engine_.InFrame() || !l->renderer_->DrawsEveryFrame() || l->fullScreenFrame_ == l->engine_.Frame()))
      l->DrawFullScreen();
  });
  renderer_->AddCloseListener([self] {
    if (auto l = self.lock()) l->renderer_ = nullptr;
  });
  EventSystem& events = EventSystem::Of(engine_);
  events.SetOverlay([self](const RawPointer& p) {
    auto l = self.lock();
    return l && l->TakesPointer(p);
  });
  events.SetOverlayCovers([] { return AdNetwork::Instance().Screen().CoversScreen(); });
}

AdLayer::Part AdLayer::PartAt(const AdScreenState& state, float x, float y) const {
  if (state.overlay) {
    if (state.overlay->closeButton.Contains(x, y)) return {Part::Kind::CloseButton, state.overlay->closeButton};
    return {Part::Kind::Body, state.overlay->area};
  }
  for (auto it = state.banners.rbegin(); it != state.banners.rend(); ++it)
    if (it->rect.Contains(x, y)) return {Part::Kind::Banner, it->rect};
  return {};
}

bool AdLayer::TakesPointer(const RawPointer& pointer) {
  AdScreen& screen = AdNetwork::Instance().Screen();
  const AdScreenState state = screen.State();
  const Vec2 s = EventSystem::Of(engine_).ScreenPoint(pointer.x, pointer.y);
  float w = 1280, h = 720;
  if (renderer_) {
    const Renderer::Viewport v = renderer_->GameViewport();
    w = static_cast<float>(v.w);
    h = static_cast<float>(v.h);
  }
  const float x = s.x * state.layoutWidth / w, y = s.y * state.layoutHeight / h;
  switch (pointer.phase) {
    case RawPointer::Phase::Down:
      pressed_ = PartAt(state, x, y);
      // A dialog's dimmer lies over the banner too: the press is the scene's.
      if (pressed_.kind == Part::Kind::Banner)
        if (Camera* cam = Camera::Main(); cam && BannerOverlap::PanelUp(DrawList::Build(engine_.GetWorld(), cam), *cam))
          pressed_ = {};
      return pressed_.kind != Part::Kind::None;
    case RawPointer::Phase::Up: {
      if (pressed_.kind == Part::Kind::None) return false;
      // Released off the part it went down on: nothing, as with any button.
      if (PartAt(state, x, y) == pressed_) screen.Tap(x, y);
      pressed_ = {};
      return true;
    }
    case RawPointer::Phase::Move:
      return pressed_.kind != Part::Kind::None;
  }
  return false;
}

AdLayer::Frame AdLayer::FrameFor(const AdScreenState& state) const {
  const Renderer::Viewport v = renderer_->GameViewport();
  Frame f;
  f.sx = static_cast<float>(v.w) / state.layoutWidth;
  f.sy = static_cast<float>(v.h) / state.layoutHeight;
  f.layoutHeight = state.layoutHeight;
  return f;
}

void AdLayer::DrawBanners() {
  if (!renderer_) return;
  const AdScreenState state = AdNetwork::Instance().Screen().State();
  if (state.banners.empty()) return;
  const Frame f = FrameFor(state);
  for (const AdBannerStrip& strip : state.banners) DrawBanner(f, strip);
}

void AdLayer::CheckOverlap(const AdScreenState& state) {
  const SceneInfo scene = SceneManager::GetActiveScene();
  if (scene.handle != checkedScene_) {
    checkedScene_ = scene.handle;
    reported_.clear();
  }
  Camera* cam = Camera::Main();
  if (state.banners.empty() || !cam) return;
  const auto items = DrawList::Build(engine_.GetWorld(), cam);
  // Under a full-screen panel the banner is dimmed and takes no touch.
  if (BannerOverlap::PanelUp(items, *cam)) return;
  const float toPixels = cam->ScreenHeight() / state.layoutHeight;
  for (const AdBannerStrip& strip : state.banners) {
    const Rect banner{strip.rect.x * toPixels, strip.rect.y * toPixels, strip.rect.width * toPixels,
                      strip.rect.height * toPixels};
    for (const SceneObject& o : BannerOverlap::Under(items, *cam, banner)) {
      const std::string path = o.Path();
      if (std::find(reported_.begin(), reported_.end(), path) != reported_.end()) continue;
      reported_.push_back(path);
      Log::Write("Banner overlap: '" + path + "' in scene '" + scene.name + "' lies under the banner");
    }
  }
}

void AdLayer::DrawFullScreen() {
  if (!renderer_) return;
  const AdScreenState state = AdNetwork::Instance().Screen().State();
  if (state.overlay) DrawOverlay(FrameFor(state), *state.overlay);
}

void AdLayer::DrawBanner(const Frame& f, const AdBannerStrip& strip) {
  const Rect px = f.ToPixels(strip.rect);
  renderer_->FillRectAt(px.x, px.y, px.width, px.height, kBannerGround);
  if (Sprite picture = engine_.Assets().FindSprite(strip.picture); picture && picture.PixelHeight() > 0) {
    const float h = px.height;
    const float w = h * static_cast<float>(picture.PixelWidth()) / static_cast<float>(picture.PixelHeight());
    renderer_->DrawSpriteAt(picture, px.x + (px.width - w) / 2, px.y, w, h);
  }
  // A firm seam and a soft shade towards the game keep the ad apart from play.
  const bool bottom = strip.position == AdPosition::Bottom;
  const float seam = std::max(2.0f, f.Px(4));
  const float seamY = bottom ? px.y : px.y + px.height - seam;
  renderer_->FillRectAt(px.x, seamY, px.width, seam, kBannerFrame);
  const float band = std::max(1.0f, f.Px(3));
  const float alphas[] = {0.22f, 0.12f, 0.05f};
  for (int i = 0; i < 3; ++i) {
    const float y = bottom ? px.y - band * static_cast<float>(i + 1) : px.y + px.height + band * static_cast<float>(i);
    renderer_->FillRectAt(px.x, y, px.width, band, {kOutline.r, kOutline.g, kOutline.b, alphas[i]});
  }
  const float tagH = std::min(px.height * 0.55f, f.Px(kTagHeight));
  DrawCaption(strip.caption, px.x + f.Px(10), px.y + (px.height - tagH) / 2 + (bottom ? seam / 2 : -seam / 2), tagH);
}

void AdLayer::DrawCaption(const std::string& caption, float x, float y, float height) {
  if (caption.empty()) return;
  // Pictures of the usual captions; any other text gets a plain tag.
  const char* name = caption == "Ad" ? "ad_tag" : caption == "Test Ad" ? "ad_tag_test" : nullptr;
  Sprite tag = name ? engine_.Assets().FindSprite(name) : Sprite();
  if (tag && tag.PixelHeight() > 0) {
    const float w = height * static_cast<float>(tag.PixelWidth()) / static_cast<float>(tag.PixelHeight());
    renderer_->DrawSpriteAt(tag, x, y, w, height);
    return;
  }
  const float w = height * (0.9f + 0.32f * static_cast<float>(caption.size()));
  renderer_->FillRectAt(x, y, w, height, kOutline);
  renderer_->DrawTextAt(caption, static_cast<int>(height * 0.6f), true, kWarmWhite, x + w / 2, y + height / 2);
}

void AdLayer::DrawOverlay(const Frame& f, const AdOverlay& overlay) {
  const Rect area = f.ToPixels(overlay.area);
  renderer_->FillRectAt(area.x, area.y, area.width, area.height, kBackdrop);
  if (Sprite picture = engine_.Assets().FindSprite(overlay.picture); picture && picture.PixelHeight() > 0) {
    // Fills the screen; the art keeps what matters inside its middle 960 x 640.
    const float pw = static_cast<float>(picture.PixelWidth()), ph = static_cast<float>(picture.PixelHeight());
    const float scale = std::max(area.width / pw, area.height / ph);
    const float w = pw * scale, h = ph * scale;
    renderer_->DrawSpriteAt(picture, area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h);
  }
  float tagX = f.Px(kMargin);
  if (overlay.kind == AdKind::RewardedVideo) {
    DrawVideoExtras(f, overlay);
    if (!overlay.finished) tagX += f.Px(kTimerSize + 12);
  }
  DrawCaption(overlay.caption, tagX, f.Px(kMargin + (kTimerSize - kTagHeight) / 2), f.Px(kTagHeight));
  Rect close = f.ToPixels(overlay.closeButton);
  if (pressed_.kind == Part::Kind::CloseButton) {
    // Squeezed while held.
    const float dw = close.width * (1 - kPressedScale), dh = close.height * (1 - kPressedScale);
    close = {close.x + dw / 2, close.y + dh / 2, close.width - dw, close.height - dh};
  }
  if (Sprite button = engine_.Assets().FindSprite("ui_close"))
    renderer_->DrawSpriteAt(button, close.x, close.y, close.width, close.height);
  else
    renderer_->DrawTextAt("X", static_cast<int>(close.height * 0.7f), true, kWarmWhite, close.x + close.width / 2,
                          close.y + close.height / 2);
}

void AdLayer::DrawVideoExtras(const Frame& f, const AdOverlay& overlay) {
  const float total = static_cast<float>(std::max(AdNetwork::Instance().Config().videoSeconds, 0.001));
  const float left = static_cast<float>(std::max(overlay.secondsLeft, 0.0));
  const float progress = overlay.finished ? 1.0f : std::clamp(1.0f - left / total, 0.0f, 1.0f);
  const float elapsed = total - left;
  const float layoutW = overlay.area.width;

  // Bubbles drifting up: the video moves while it plays (from its own clock, so a
  // picture of one moment is always the same).
  if (Sprite bubble = engine_.Assets().FindSprite("fx_bubble"); bubble && !overlay.finished) {
    for (int i = 0; i < 7; ++i) {
      const float size = 40.0f + 14.0f * static_cast<float>(i % 3);
      const float rise = std::fmod(elapsed * (70.0f + 11.0f * static_cast<float>(i)) + 97.0f * static_cast<float>(i),
                                   f.layoutHeight + size) -
                         size;
      const float x = layoutW * (0.08f + 0.13f * static_cast<float>(i)) +
                      18.0f * std::sin(elapsed * 2 + static_cast<float>(i));
      const Rect r = f.ToPixels({x, rise, size, size});
      renderer_->DrawSpriteAt(bubble, r.x, r.y, r.width, r.height, {1, 1, 1, 0.85f});
    }
  }

  if (overlay.finished) {
    // The end card: the reward is earned.
    const Rect all = f.ToPixels(overlay.area);
    renderer_->FillRectAt(all.x, all.y, all.width, all.height, {kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.55f});
    if (Sprite star = engine_.Assets().FindSprite("fx_star")) {
      const Rect r = f.ToPixels({layoutW / 2 - 150, f.layoutHeight / 2 - 150, 300, 300});
      renderer_->DrawSpriteAt(star, r.x, r.y, r.width, r.height);
    }
    if (Sprite sparkle = engine_.Assets().FindSprite("fx_sparkle")) {
      const float spots[][2] = {{-230, 120}, {210, 150}, {-190, -140}, {240, -110}};
      for (const auto& s : spots) {
        const Rect r = f.ToPixels({layoutW / 2 + s[0] - 40, f.layoutHeight / 2 + s[1] - 40, 80, 80});
        renderer_->DrawSpriteAt(sparkle, r.x, r.y, r.width, r.height);
      }
    }
  } else {
    // The countdown: whole seconds left, rounded up.
    const Rect r = f.ToPixels({kMargin, f.layoutHeight - kMargin - kTimerSize, kTimerSize, kTimerSize});
    if (Sprite timer = engine_.Assets().FindSprite("ad_timer"))
      renderer_->DrawSpriteAt(timer, r.x, r.y, r.width, r.height);
    else renderer_->FillRectAt(r.x, r.y, r.width, r.height, kWarmWhite);
    const int seconds = static_cast<int>(std::ceil(left - 1e-6f));
    renderer_->DrawTextAt(std::to_string(std::max(seconds, 0)), static_cast<int>(f.Px(58)), true, kOutline,
                          r.x + r.width / 2, r.y + r.height / 2);
  }

  // Progress along the bottom.
  Sprite frame = engine_.Assets().FindSprite("ui_bar_frame");
  Sprite fill = engine_.Assets().FindSprite("ui_bar_fill");
  if (frame && fill) {
    const Rect fr = f.ToPixels({layoutW / 2 - 240, 28, 480, 72});
    renderer_->DrawSpriteAt(frame, fr.x, fr.y, fr.width, fr.height);
    if (progress > 0) {
      const Rect tr = f.ToPixels({layoutW / 2 - 240 + 14, 28 + 12, 452 * progress, 48});
      renderer_->DrawSpriteAt(fill, tr.x, tr.y, tr.width, tr.height);
    }
  }
}

}  // namespace platform::ads
