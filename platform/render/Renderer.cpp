#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Window.h"
#include "platform/render/Camera.h"
#include "platform/scene/detail/ObjectNode.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneDirector.h"
#include "platform/scene/detail/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/PictureHints.h"
#include "platform/render/PixelPicture.h"
#include "platform/render/PngWriter.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/services/ads/BannerOverlap.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct Pt {
  float x, y;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, const Options& options, std::string* error, Window* window) {
  std::unique_ptr<Renderer> r(new Renderer(engine, options));
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
    if (error) *error = std::string("PNG support is missing: ") + IMG_GetError();
    return nullptr;
  }
  if (options.headless) {
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (r->target_) r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
  } else {
    if (!window || !window->Sdl()) {
      if (error) *error = "there is no window to draw into";
      return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window->Sdl(), -1, flags);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window->Sdl(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r->renderer_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  r->ChooseArtDensity();
  r->decoder_ = &PictureDecoder::Of(engine);
  r->decoder_->SetDensity(r->artDensity_);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r->renderer_, &info) == 0)
    r->decoder_->SetTextureFormats({info.texture_formats, info.texture_formats + info.num_texture_formats});
  if (!options.headless) r->WarmUp();
  engine.Scenes().SetParsedListener([raw = r.get()](const Json& scene) { raw->PrefetchScene(scene); });
  Renderer* raw = r.get();
  r->hook_ = engine.AddHook(FramePhase::Render, [raw] {
    if (raw->DrawsEveryFrame()) raw->Draw();
    else raw->stale_ = true;
  });
  EventSystem::Of(engine).SetWindowMapping([raw](float x, float y) {
    auto v = raw->viewport_;
    return Vec2{x - static_cast<float>(v.x), static_cast<float>(v.h) - (y - static_cast<float>(v.y))};
  });
  r->UpdateViewport();
  return r;
}

Renderer::Renderer(Engine& engine, const Options& options) : engine_(engine), options_(options) {}

void Renderer::WarmUp() {
  // A GL driver sets up each new combination of picture format, blending and scaling the
  // first time it draws one, which can cost milliseconds (llvmpipe compiles a shader):
  // pay that here, before the first frame, rather than in the frame a scene first shows.
  // Drawn into a corner of the back buffer, which every frame clears first.
  const std::uint32_t formats[] = {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
  const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE};
  for (const std::uint32_t f : formats) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, f, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!t) continue;
    const std::uint32_t pixels[16] = {};
    SDL_UpdateTexture(t, nullptr, pixels, 16);
    for (const SDL_BlendMode m : modes) {
      SDL_SetTextureBlendMode(t, m);
      const SDL_FRect scaled{0, 0, 3, 3}, same{0, 0, 4, 4};
      SDL_RenderCopyExF(renderer_, t, nullptr, &scaled, 10.0, nullptr, SDL_FLIP_NONE);
      SDL_RenderCopyF(renderer_, t, nullptr, &same);
      const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                               {{3, 0}, {255, 255, 255, 255}, {1, 0}},
                               {{0, 3}, {255, 255, 255, 255}, {0, 1}}};
      SDL_RenderGeometry(renderer_, t, v, 3, nullptr, 0);
    }
    SDL_RenderFlush(renderer_);
    SDL_DestroyTexture(t);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_FRect corner{0, 0, 2, 2};
  SDL_RenderFillRectF(renderer_, &corner);
  SDL_RenderFlush(renderer_);
}

Renderer::~Renderer() {
  for (auto& l : closeListeners_) l();
  engine_.Scenes().SetParsedListener(nullptr);
  // The decoder is the engine's and stays; what it holds for this renderer goes.
  if (decoder_) decoder_->DropUntaken();  // none when Create gave up early
  engine_.RemoveHook(hook_);
  for (auto& [k, t] : pictures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

int Renderer::OutputWidth() const {
  int w = options_.width, h = options_.height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::OutputHeight() const {
  int w = options_.width, h = options_.height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Renderer::UpdateViewport() {
  int w = OutputWidth(), h = OutputHeight();
  // The game fills the whole output on every shape: a narrower screen than 16:9 sees more
  // above and below (the camera and the canvas grow), never bars.
  viewport_ = Viewport{0, 0, w, h};
  const Viewport& v = viewport_;
  Screen::SetSize(static_cast<float>(v.w), static_cast<float>(v.h));
}

SDL_Texture* Renderer::TextureFor(const Sprite& sprite) {
  SpriteTexture* e = EntryFor(sprite);
  return e ? e->texture : nullptr;
}

Renderer::SpriteTexture* Renderer::EntryFor(const Sprite& sprite) {
  const SpriteAsset* asset = sprite.Asset();
  if (!asset || asset->file.empty()) return nullptr;
  // Asked for every sprite drawn, every frame: first by the asset, without making the
  // file's name; the name check guards against a replaced asset at the same address.
  if (auto it = byAsset_.find(asset); it != byAsset_.end() && *it->second.file == asset->file.native())
    return it->second.entry;
  const std::string key = asset->file.string();
  auto at = textures_.find(key);
  if (at == textures_.end()) {
    SDL_Texture* t = nullptr;
    bool opaque = false;
    SDL_Surface* s = decoder_ ? decoder_->Take(key, opaque) : nullptr;
    if (!s) {
      s = IMG_Load(ArtFile(asset->file).c_str());
      opaque = s && Opaque(s);
    }
    if (s) t = MakeTexture(s, opaque);
    if (!t) Log::Write("Sprite '" + sprite.Name() + "' cannot be loaded from " + key + ": " + IMG_GetError());
    at = textures_.emplace(key, SpriteTexture{t, {}}).first;
  }
  byAsset_[asset] = {&at->first, &at->second};
  return &at->second;
}

SDL_Texture* Renderer::MakeTexture(SDL_Surface* surface, bool opaque) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (opaque) opaqueTextures_.insert(t);
  }
  return t;
}

void Renderer::UploadAhead() {
  // About one full-screen background a frame: a frame that uploads costs at most a
  // cached frame more, and a scene's pictures are in within the usual short delay.
  constexpr std::size_t kBudget = 4u << 20;
  std::size_t bytes = 0;
  auto next = ahead_.begin();
  for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
    bool later = false, opaque = false;
    SDL_Surface* s = bytes < kBudget && !textures_.count(*it) ? decoder_->TakeDecoded(*it, opaque, later) : nullptr;
    if (s) {
      bytes += static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
      // Drawn by no scene yet: see SpriteTexture::ahead.
      if (SDL_Texture* t = MakeTexture(s, opaque)) textures_.emplace(*it, SpriteTexture{t, {}, true});
    } else if (later || (bytes >= kBudget && !textures_.count(*it))) {
      // Still to come, or over this frame's budget.
      if (next != it) *next = std::move(*it);
      ++next;
    }
  }
  ahead_.erase(next, ahead_.end());
}

void Renderer::NoteScene(SpriteTexture& e, int scene) {
  e.ahead = false;
  if (std::find(e.scenes.begin(), e.scenes.end(), scene) == e.scenes.end()) e.scenes.push_back(scene);
}

void Renderer::ForgetUnloadedScenes() {
  std::vector<int> loaded;
  for (const auto& sc : engine_.GetWorld().Scenes()) loaded.push_back(sc.handle);
  if (loaded == loadedScenes_) return;
  loadedScenes_ = loaded;
  ahead_.clear();
  auto gone = [&](int scene) { return scene != -1 && std::find(loaded.begin(), loaded.end(), scene) == loaded.end(); };
  for (auto& [key, e] : textures_)
    e.scenes.erase(std::remove_if(e.scenes.begin(), e.scenes.end(), gone), e.scenes.end());
  releasePending_ = true;
  if (namedByLoad_) {
    // An asynchronous load said which pictures its scene names: the gone scenes' others
    // go before the new ones are uploaded, so that both sets are never held at once.
    const std::set<std::string> named = std::move(*namedByLoad_);
    namedByLoad_.reset();
    FreeTextures([&](const std::string& key, const SpriteTexture& e) { return e.scenes.empty() && !named.count(key); });
  }
}

void Renderer::FreeTextures(const std::function<bool(const std::string&, const SpriteTexture&)>& unwanted) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    SpriteTexture& e = it->second;
    if (!unwanted(it->first, e)) {
      ++it;
      continue;
    }
    for (auto a = byAsset_.begin(); a != byAsset_.end();) a = a->second.entry == &e ? byAsset_.erase(a) : std::next(a);
    if (e.texture) {
      opaqueTextures_.erase(e.texture);
      SDL_DestroyTexture(e.texture);
    }
    it = textures_.erase(it);
  }
}

void Renderer::ReleaseUnusedTextures() {
  // Decodes of the new scenes' pictures that nothing drew nor read within half a second
  // of frames drawn with them (pictures a scene shows a few a frame included) are not
  // wanted: free them.
  if (decodesKeptFor_ > 0 && --decodesKeptFor_ == 0) {
    decoder_->DropUntaken();
    FreeTextures([](const std::string&, const SpriteTexture& e) { return e.ahead; });
#ifdef __GLIBC__
    // The last scene's pictures and the new one's decodes are freed by now: hand the
    // heap's free pages back rather than keep them resident.
    malloc_trim(0);
#endif
  }
  if (!releasePending_) return;
  releasePending_ = false;
  decodesKeptFor_ = 30;
  // Drawn only by objects of scenes that are gone, and not by this frame: free its
  // memory; it is loaded again if a later scene shows it.
  FreeTextures([](const std::string&, const SpriteTexture& e) { return e.scenes.empty() && !e.ahead; });
}

void Renderer::PrefetchScene(const Json& scene) {
  if (!decoder_) return;
  std::vector<std::pair<std::string, std::string>> files;
  std::set<std::string> seen, named, drawn;
  // Any string in the file that names a sprite: fields, arrays, animation keys alike.
  // `read`: named on an object whose components read pixels rather than draw them.
  auto add = [&](const std::string& name, bool read) {
    const Sprite sprite = engine_.Assets().FindSprite(name);
    const SpriteAsset* a = sprite.Asset();
    if (!a || a->file.empty()) return;
    std::string key = a->file.string();
    named.insert(key);
    if (!read) drawn.insert(key);
    if (textures_.count(key) || !seen.insert(key).second) return;
    files.emplace_back(std::move(key), ArtFile(a->file));
  };
  // Depth first in file order, so that the pictures decode roughly in drawing order;
  // components that choose theirs at run time name them through their hints.
  std::vector<std::pair<const Json*, bool>> todo{{&scene, false}};
  std::vector<std::string> hinted;
  // The templates the scene places are read here too (small files, kept for the build),
  // so that their pictures are not decoded on the main thread in the frame the scene
  // first shows.
  std::vector<Prefab> prefabs;
  std::set<std::string> prefabsSeen;
  while (!todo.empty()) {
    const auto [j, read] = todo.back();
    todo.pop_back();
    if (j->is_string()) {
      add(j->get<std::string>(), read);
    } else if (j->is_structured()) {
      const auto components = j->is_object() ? j->find("components") : j->end();
      const Json* readers = components != j->end() && components->is_array() &&
                                    std::any_of(components->begin(), components->end(),
                                                [](const Json& c) { return PictureHints::ReadsPixels(c); })
                                ? &*components
                                : nullptr;
      if (j->is_object()) {
        hinted.clear();
        PictureHints::Collect(*j, engine_, hinted);
        for (const auto& n : hinted) add(n, read);
      }
      for (auto child = j->rbegin(); child != j->rend(); ++child)
        todo.emplace_back(&*child, read || &*child == readers);
      const auto p = j->is_object() ? j->find("prefab") : j->end();
      if (p != j->end() && p->is_string() && prefabsSeen.insert(p->get<std::string>()).second) {
        // Next, ahead of the instance's own fields; one that cannot be read is reported
        // when the scene is built.
        if (Prefab t = engine_.Resources().LoadQuietly(p->get<std::string>())) {
          prefabs.push_back(t);
          todo.emplace_back(&t.Root(), false);
        }
      }
    }
  }
  decoder_->Prefetch(files);
  namedByLoad_ = std::move(named);
  // The new scene's decodes are not the ones whose drop is counted down.
  decodesKeptFor_ = 0;
  if (DrawsEveryFrame()) {
    // Pictures only read (a scratch card's cover) stay in the decoder for that read.
    ahead_.clear();
    for (auto& f : files)
      if (drawn.count(f.first)) ahead_.push_back(std::move(f.first));
  }
}

std::size_t Renderer::PrefetchPending() const { return decoder_ ? decoder_->Pending() : 0; }

void Renderer::ChooseArtDensity() {
  // Art drawn at 2 px per layout unit is shrunk to half on a 1280 x 720 window: the 1x
  // copy looks the same there at a quarter of the memory.
  artDensity_ = OutputWidth() <= 1280 && OutputHeight() <= 720 ? 1 : 2;
}

std::string Renderer::ArtFile(const std::filesystem::path& file) const {
  return PictureDecoder::FileAt(file, artDensity_);
}

bool Renderer::Opaque(SDL_Surface* s) {
  if (!s || !s->format) return false;
  if (!s->format->Amask && !SDL_ISPIXELFORMAT_INDEXED(s->format->format)) return true;
  if (s->format->BytesPerPixel != 4) return false;  // palettes: blend, to be safe
  const Uint32 mask = s->format->Amask;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool all = true;
  for (int y = 0; y < s->h && all; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) {
        all = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return all;
}

void Renderer::UseBlendFor(SDL_Texture* texture, Uint8 alpha) {
  // Opaque pictures at full alpha are copied: blending them costs many times more on
  // the software renderer and changes nothing.
  if (opaqueTextures_.count(texture))
    SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Renderer::ClearFrame(Color background) {
  const Uint8 r = Byte(background.r), g = Byte(background.g), b = Byte(background.b);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (viewport_.x == 0 && viewport_.y == 0 && viewport_.w == OutputWidth() && viewport_.h == OutputHeight()) {
    // The game fills the output: one clear in the background colour is the whole pass.
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &vp);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 58, 40, 58, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  SDL_RenderSetViewport(renderer_, &vp);
  SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
  SDL_Rect all{0, 0, viewport_.w, viewport_.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw() {
  stale_ = false;
  UpdateViewport();
  ForgetUnloadedScenes();
  if (!ahead_.empty()) UploadAhead();
  Camera* cam = Camera::Main();
  ClearFrame(cam ? cam->backgroundColor : Color{0.95f, 0.9f, 0.97f, 1});
  // What lies between the scene and the GUI (banners) goes under the canvases sorted above
  // the scene's own, so that a dialog's dimmer covers it too.
  bool overlaid = false;
  if (cam) {
    const ScreenMap map = MapFor(*cam);
    auto items = DrawList::Build(engine_.GetWorld(), cam);
    for (const auto& item : items) {
      if (!overlaid && ads::BannerOverlap::AboveScene(item)) {
        overlaid = true;
        for (auto& o : sceneOverlays_) o();
        UseGameViewport();
      }
      if (item.kind == DrawItem::Kind::Collider) continue;
      if (item.clipped && !ClipTo(item, map)) continue;
      if (item.kind == DrawItem::Kind::Text) DrawText(item, *cam, map);
      else DrawItem(item, map);
      if (item.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
  if (!overlaid)
    for (auto& o : sceneOverlays_) o();
  for (auto& o : overlays_) o();
  // After drawing, so that what the new scenes show is kept.
  ReleaseUnusedTextures();
  // Forget text pictures and run-time pictures not drawn for a while.
  long long frame = engine_.Frame();
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (frame - it->second.lastUsed > 300) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame - it->second.lastUsed > 300) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Present() {
  if (!options_.headless) SDL_RenderPresent(renderer_);
}

Renderer::ScreenMap Renderer::MapFor(const Camera& cam) const {
  ScreenMap m;
  m.centre = cam.GetTransform().Position();
  const float upp = cam.UnitsPerPixel();
  m.pixelsPerUnit = upp > 0 ? 1 / upp : 0;
  m.halfWidth = cam.ScreenWidth() / 2;
  m.halfHeight = cam.ScreenHeight() / 2;
  m.viewHeight = static_cast<float>(viewport_.h);
  return m;
}

void Renderer::ScreenMap::Map(const std::array<Vec3, 4>& corners, float (&x)[4], float (&y)[4]) const {
  for (std::size_t i = 0; i < 4; ++i) {
    if (pixelsPerUnit == 0) {
      x[i] = 0;
      y[i] = viewHeight;
      continue;
    }
    x[i] = (corners[i].x - centre.x) * pixelsPerUnit + halfWidth;
    y[i] = viewHeight - ((corners[i].y - centre.y) * pixelsPerUnit + halfHeight);
  }
}

bool Renderer::ClipTo(const platform::DrawItem& item, const ScreenMap& map) {
  float xs[4], ys[4];
  map.Map({Vec3{item.clipLeft, item.clipBottom, 0}, Vec3{item.clipRight, item.clipBottom, 0},
           Vec3{item.clipRight, item.clipTop, 0}, Vec3{item.clipLeft, item.clipTop, 0}},
          xs, ys);
  const int left = static_cast<int>(std::lround(xs[0])), right = static_cast<int>(std::lround(xs[1]));
  const int top = static_cast<int>(std::lround(ys[2])), bottom = static_cast<int>(std::lround(ys[0]));
  if (right <= left || bottom <= top) return false;
  const SDL_Rect r{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

namespace {
// Float round-off must not turn a copy at the picture's own size into SDL's scaled one.
float Snap(float v) {
  const float r = std::round(v);
  return std::fabs(v - r) < 0.01f ? r : v;
}
}  // namespace

void Renderer::DrawItem(const platform::DrawItem& item, const ScreenMap& map) {
  if (item.color.a <= 0.002f) return;
  Pt p[4];
  {
    float xs[4], ys[4];
    map.Map(item.corners, xs, ys);
    for (int i = 0; i < 4; ++i) p[i] = {xs[i], ys[i]};
  }
  const bool picture = item.kind == DrawItem::Kind::Picture;
  SDL_Texture* tex = nullptr;
  if (picture) {
    tex = PictureTexture(item);
  } else if (item.sprite) {
    if (SpriteTexture* e = EntryFor(item.sprite)) {
      tex = e->texture;
      NoteScene(*e, item.node ? item.node->scene : -1);
    }
  }
  if ((item.sprite || picture) && !tex) return;
  SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
  float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // along the bottom edge
  float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // up the left edge
  float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
  if (w < 0.01f || h < 0.01f) return;
  bool rectangular = std::fabs(ex * fx + ey * fy) < 0.01f * w * h;
  if (tex && rectangular) {
    // A rotated rectangle: the same call a plain SDL loop makes.
    float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
    double angle = std::atan2(ey, ex) * 180.0 / M_PI;
    int flip = 0;
    bool mirrored = (ex * fy - ey * fx) > 0;  // up edge points down on screen
    if (mirrored != item.flipY) flip |= SDL_FLIP_VERTICAL;
    if (item.flipX) flip |= SDL_FLIP_HORIZONTAL;
    SDL_FRect dst{Snap(cx - w / 2), Snap(cy - h / 2), Snap(w), Snap(h)};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    UseBlendFor(tex, c.a);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  float u0 = item.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  float v0 = item.flipY ? 0.0f : 1.0f, v1 = 1.0f - v0;
  SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {u0, v0}},
                     {{p[1].x, p[1].y}, c, {u1, v0}},
                     {{p[2].x, p[2].y}, c, {u1, v1}},
                     {{p[3].x, p[3].y}, c, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    UseBlendFor(tex, c.a);
  }
  SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

SDL_Texture* Renderer::PictureTexture(const platform::DrawItem& item) {
  auto* source = dynamic_cast<PixelPicture*>(item.component);
  if (!source) return nullptr;
  PixelPicture::View view = source->Picture();
  if (!view.rgba || view.width <= 0 || view.height <= 0) return nullptr;
  PictureTextureEntry& e = pictures_[view.id];
  e.lastUsed = engine_.Frame();
  if (e.texture && (e.w != view.width || e.h != view.height)) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  bool fresh = !e.texture;
  if (fresh) {
    e.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, view.width, view.height);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.w = view.width;
    e.h = view.height;
  }
  if (fresh || e.version != view.version) {
    UploadRows(e.texture, view, fresh);
    e.version = view.version;
  }
  return e.texture;
}

void Renderer::UploadRows(SDL_Texture* texture, const PixelPicture::View& view, bool fresh) {
  const int top = std::clamp(view.changedTop, 0, view.height);
  const int bottom = std::clamp(view.changedBottom, 0, view.height);
  if (fresh || view.changedBottom < 0) {
    SDL_UpdateTexture(texture, nullptr, view.rgba, view.width * 4);
  } else if (bottom > top) {
    // A brush stroke touches a few rows: the rest of the texture is already right.
    SDL_Rect rows{0, top, view.width, bottom - top};
    SDL_UpdateTexture(texture, &rows,
                      view.rgba + static_cast<std::size_t>(top) * static_cast<std::size_t>(view.width) * 4,
                      view.width * 4);
  }
}

void Renderer::DrawText(const platform::DrawItem& item, const Camera& cam, const ScreenMap& map) {
  auto* text = static_cast<const Text*>(item.component);
  if (!text || text->text.empty() || item.color.a <= 0.002f) return;
  Pt p[4];
  {
    float xs[4], ys[4];
    map.Map(item.corners, xs, ys);
    for (int i = 0; i < 4; ++i) p[i] = {xs[i], ys[i]};
  }
  float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;
  float w = std::sqrt(ex * ex + ey * ey);
  float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;
  float h = std::sqrt(fx * fx + fy * fy);
  if (w < 1 || h < 1) return;
  float upp = cam.UnitsPerPixel();
  int size = static_cast<int>(std::lround(text->fontSize * item.worldPerLayout / (upp > 0 ? upp : 1)));
  if (size < 4) return;
  int align = static_cast<int>(text->alignment);
  TextTexture* made = TextFor(text->text, size, text->bold, static_cast<int>(w), align);
  if (!made) return;
  float ux = ex / w, uy = ey / w;
  float tw = static_cast<float>(made->w), th = static_cast<float>(made->h);
  float off = align == 0 ? -w / 2 + tw / 2 : (align == 2 ? w / 2 - tw / 2 : 0);
  float cx = (p[0].x + p[2].x) / 2 + ux * off, cy = (p[0].y + p[2].y) / 2 + uy * off;
  SDL_FRect dst{cx - tw / 2, cy - th / 2, tw, th};
  SDL_SetTextureColorMod(made->texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(made->texture, Byte(item.color.a));
  SDL_RenderCopyExF(renderer_, made->texture, nullptr, &dst, std::atan2(ey, ex) * 180.0 / M_PI, nullptr, SDL_FLIP_NONE);
}

Renderer::TextTexture* Renderer::TextFor(const std::string& text, int size, bool bold, int wrap, int align) {
  TextKey key{text, size, bold, wrap, align};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextTexture tt;
    if (TTF_Font* font = fonts_.Get(size, bold)) {
      TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                               : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(std::max(wrap, 0)));
      if (s) {
        tt.texture = SDL_CreateTextureFromSurface(renderer_, s);
        tt.w = s->w;
        tt.h = s->h;
        SDL_FreeSurface(s);
        if (tt.texture) SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = texts_.emplace(key, tt).first;
  }
  it->second.lastUsed = engine_.Frame();
  return it->second.texture ? &it->second : nullptr;
}

void Renderer::UseGameViewport() {
  SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  SDL_RenderSetViewport(renderer_, &vp);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::DrawSpriteAt(const Sprite& sprite, float x, float y, float w, float h, Color tint) {
  ++layerDrawCalls_;
  SpriteTexture* e = EntryFor(sprite);
  if (e) NoteScene(*e, -1);  // layers above the scene outlive scene changes
  SDL_Texture* tex = e ? e->texture : nullptr;
  if (!tex || !(w > 0) || !(h > 0) || tint.a <= 0.002f) return;
  UseGameViewport();
  SDL_FRect dst{x, y, w, h};
  SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(tex, Byte(tint.a));
  UseBlendFor(tex, Byte(tint.a));
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void Renderer::FillRectAt(float x, float y, float w, float h, Color colour) {
  ++layerDrawCalls_;
  if (!(w > 0) || !(h > 0) || colour.a <= 0.002f) return;
  UseGameViewport();
  SDL_SetRenderDrawColor(renderer_, Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a));
  SDL_FRect r{x, y, w, h};
  SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::DrawTextAt(const std::string& text, int pixelSize, bool bold, Color colour, float centreX,
                          float centreY) {
  ++layerDrawCalls_;
  if (text.empty() || pixelSize < 4 || colour.a <= 0.002f) return;
  TextTexture* made = TextFor(text, pixelSize, bold, 0, 1);
  if (!made) return;
  UseGameViewport();
  const float tw = static_cast<float>(made->w), th = static_cast<float>(made->h);
  SDL_FRect dst{centreX - tw / 2, centreY - th / 2, tw, th};
  SDL_SetTextureColorMod(made->texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
  SDL_SetTextureAlphaMod(made->texture, Byte(colour.a));
  SDL_RenderCopyF(renderer_, made->texture, nullptr, &dst);
}

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (stale_) Draw();
  width = OutputWidth();
  height = OutputHeight();
  // Every byte is read back: a buffer used before needs no clearing.
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  SDL_RenderSetViewport(renderer_, nullptr);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4);
  return rc == 0;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  if (!ReadPixels(px, w, h)) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // Scripts take many screenshots: the quickest compression keeps them cheap.
  return PngWriter::Write(path, px.data(), w, h, w * 4, PngWriter::kFastest, error);
}

bool Renderer::Screenshot(const std::string& path, ScreenshotWriter& writer, std::string* error) {
  std::vector<std::uint8_t> px = writer.Buffer();
  int w = 0, h = 0;
  if (!ReadPixels(px, w, h)) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return writer.Write(path, std::move(px), w, h, error);
}

}  // namespace platform
