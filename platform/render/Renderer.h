#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/render/DrawItem.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PixelPicture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class Engine;
class Camera;
class PictureDecoder;
class Window;
class ScreenshotWriter;

struct RendererOptions {
  bool headless = true;
  // The size of the headless picture, or of the window the engine opens for it.
  int width = 1280;
  int height = 720;
  std::string title = "Sleepover";  // the window's
  bool vsync = true;
  // Headless runs draw only when pixels are asked for (screenshots, captures, tests):
  // nobody sees the frames in between, and software drawing is the slow part.
  bool drawEveryFrame = false;
};

// Draws the frame with SDL2 into a window (see Window), or headless with the software
// renderer into an offscreen picture, which makes screenshots identical from run to run.
// The game fills the whole output on every shape (see Screen shapes in the README).
class Renderer {
 public:
  using Options = RendererOptions;
  // Draws into the window, or headless (the window is not needed then). Null, with the
  // reason in `error`, when no renderer can be made.
  static std::unique_ptr<Renderer> Create(Engine& engine, const Options& options, std::string* error,
                                          Window* window = nullptr);
  ~Renderer();

  // Draws the current frame (hooked into the engine's render step by Create).
  void Draw();
  bool Screenshot(const std::string& path, std::string* error);
  // The same, compressed and written by `writer` while the caller goes on (complete after
  // the writer's Finish).
  bool Screenshot(const std::string& path, ScreenshotWriter& writer, std::string* error);
  // The last drawn frame as RGBA rows, top row first.
  // (A headless renderer that skips frames draws the current one first.)
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

  SDL_Renderer* Sdl() const { return renderer_; }
  int OutputWidth() const;
  int OutputHeight() const;
  bool Headless() const { return options_.headless; }
  // False for a headless renderer that draws only when pixels are asked for: layers
  // drawing on their own then have nothing to draw into.
  bool DrawsEveryFrame() const { return !options_.headless || options_.drawEveryFrame; }
  // Calls of the layer drawing below so far (what a frame drawn costs the layers above).
  std::uint64_t LayerDrawCalls() const { return layerDrawCalls_; }
  // Runs after the scene is drawn, before the frame is shown (GUI pass, ad overlay).
  void AddOverlay(std::function<void()> draw) { overlays_.push_back(std::move(draw)); }
  // Runs right after the scene, before the overlays: for what lies between the scene and
  // the GUI (ad banners).
  void AddSceneOverlay(std::function<void()> draw) { sceneOverlays_.push_back(std::move(draw)); }
  // Runs first when the renderer goes, while its SDL renderer still exists (textures that
  // others made with it are freed then).
  void AddCloseListener(std::function<void()> l) { closeListeners_.push_back(std::move(l)); }
  // Pixel rectangle of the game area inside the output.
  struct Viewport {
    int x = 0, y = 0, w = 1280, h = 720;
  };
  Viewport GameViewport() const { return viewport_; }
  SDL_Texture* TextureFor(const Sprite& sprite);
  // True when every pixel of the picture is opaque.
  static bool Opaque(SDL_Surface* surface);
  // Starts decoding, off the main thread, the pictures a scene's file names (called when
  // an asynchronous load or a preparation has read the file). A renderer that draws every
  // frame also uploads them as they are decoded, a few a frame, until the scenes change.
  void PrefetchScene(const Json& scene);
  std::size_t PrefetchPending() const;
  // Pixels per layout unit of the art drawn: 1 for outputs up to 1280 x 720 (built art
  // has a copy at that density beside it in 1x/), else 2. Chosen when the renderer is made.
  int ArtDensity() const { return artDensity_; }
  // Sprite pictures held as textures now.
  std::size_t SpriteTextureCount() const { return textures_.size(); }
  // Drawing for layers above the scene (the ads), in pixels of the game area: origin at
  // its top left, y down. A sprite is stretched over the rectangle; text is Andika,
  // centred on the point, "\n" breaks a line.
  void DrawSpriteAt(const Sprite& sprite, float x, float y, float w, float h, Color tint = Color::White());
  void FillRectAt(float x, float y, float w, float h, Color colour);
  void DrawTextAt(const std::string& text, int pixelSize, bool bold, Color colour, float centreX, float centreY);
  FontLibrary& Fonts() { return fonts_; }
  // Brings a picture's texture up to date: the whole picture when fresh or when the view
  // does not say which rows changed, else only the changed rows.
  static void UploadRows(SDL_Texture* texture, const PixelPicture::View& view, bool fresh);
  void Present();

 private:
  Renderer(Engine& engine, const Options& options);
  void UpdateViewport();
  // World to pixels of the game area (y down), taken from the camera once per frame.
  struct ScreenMap {
    Vec3 centre;
    float pixelsPerUnit = 0, halfWidth = 0, halfHeight = 0, viewHeight = 0;
    void Map(const std::array<Vec3, 4>& corners, float (&x)[4], float (&y)[4]) const;
  };
  ScreenMap MapFor(const Camera& cam) const;
  void DrawItem(const platform::DrawItem& item, const ScreenMap& map);
  void DrawText(const platform::DrawItem& item, const Camera& cam, const ScreenMap& map);
  // Limits drawing to a clipped item's rectangle; false when nothing of it shows.
  bool ClipTo(const platform::DrawItem& item, const ScreenMap& map);
  SDL_Texture* PictureTexture(const platform::DrawItem& item);
  void UseGameViewport();
  void ChooseArtDensity();
  // Draws each kind of picture once, out of sight, so that the driver's first-time set-up
  // is not paid in a frame.
  void WarmUp();
  // The file to load for a sprite's picture at the chosen density.
  std::string ArtFile(const std::filesystem::path& file) const;
  // Clears to the background colour (and the bars around a narrower game area).
  void ClearFrame(Color background);
  void UseBlendFor(SDL_Texture* texture, std::uint8_t alpha);
  struct TextTexture;
  TextTexture* TextFor(const std::string& text, int size, bool bold, int wrap, int align);

  Engine& engine_;
  Options options_;
  std::uint64_t layerDrawCalls_ = 0;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  Viewport viewport_;
  int artDensity_ = 2;
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    std::vector<int> scenes;  // handles of the scenes whose objects drew it; -1 persistent
    // Uploaded ahead for a scene to come and not drawn yet: kept as long as its decode
    // would have been (what a scene shows from its second frame on, such as a chosen
    // character's pictures), then freed unless drawn.
    bool ahead = false;
  };
  SpriteTexture* EntryFor(const Sprite& sprite);
  // A texture of the surface, which it frees; null when it cannot be made.
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool opaque);
  // Uploads decoded pictures of the scene to come, up to a budget a frame.
  void UploadAhead();
  static void NoteScene(SpriteTexture& e, int scene);
  // When the loaded scenes changed: forgets the scenes gone, before a frame; then, after
  // it, frees the textures that only their objects drew and that frame did not.
  void ForgetUnloadedScenes();
  void ReleaseUnusedTextures();
  void FreeTextures(const std::function<bool(const std::string& key, const SpriteTexture&)>& unwanted);
  // Every picture the scene file of the asynchronous load under way names, until the
  // scenes change.
  std::optional<std::set<std::string>> namedByLoad_;
  // Pictures of the scene to come not uploaded yet, in drawing order.
  std::vector<std::string> ahead_;
  bool releasePending_ = false;
  int decodesKeptFor_ = 0;  // drawn frames until the untaken decodes go
  std::map<std::string, SpriteTexture> textures_;
  std::set<const SDL_Texture*> opaqueTextures_;
  struct KnownAsset {
    const std::string* file = nullptr;  // the key in textures_
    SpriteTexture* entry = nullptr;
  };
  std::vector<int> loadedScenes_;
  PictureDecoder* decoder_ = nullptr;  // the engine's
  std::unordered_map<const SpriteAsset*, KnownAsset> byAsset_;
  struct TextKey {
    std::string text;
    int size;
    bool bold;
    int wrap;
    int align;
    bool operator<(const TextKey& o) const {
      return std::tie(text, size, bold, wrap, align) < std::tie(o.text, o.size, o.bold, o.wrap, o.align);
    }
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long long lastUsed = 0;
  };
  std::map<TextKey, TextTexture> texts_;
  struct PictureTextureEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t version = 0;
    long long lastUsed = 0;
  };
  std::map<std::uint64_t, PictureTextureEntry> pictures_;
  FontLibrary fonts_;
  std::vector<std::function<void()>> overlays_;
  std::vector<std::function<void()>> sceneOverlays_;
  std::vector<std::function<void()>> closeListeners_;
  int hook_ = 0;
  bool stale_ = true;
};

}  // namespace platform
