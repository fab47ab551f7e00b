// One frame of 500 alpha-blended 92 x 92 pixel sprites at 1280 x 720: the engine (update,
// draw list, drawing) against a plain SDL loop drawing the same texture at the same
// places, on SDL's software renderer and on its OpenGL renderer (which needs a display:
// run under xvfb-run).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace {

constexpr int kSprites = 500;
constexpr int kSide = 92;                // pixels, in the picture and on the screen
// 720 / 10 is 72, so a 92 pixel picture made at this scale covers 92 pixels on the screen.
constexpr float kPixelsPerUnit = 72.0f;  // the main camera shows 720 pixels as 10 units

// Writes a half-clear disc with empty corners to a temporary file, which the caller removes. The
// process id in the name keeps separate runs apart.
std::filesystem::path MakePicture() {
  auto file = std::filesystem::temp_directory_path() / ("sleepover-bench-" + std::to_string(::getpid()) + ".png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  const int half = kSide / 2;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      int dx = x - half, dy = y - half;
      // The radius is 46 - 3 = 43 pixels, compared as squares to do without a root.
      Uint8 a = dx * dx + dy * dy < (half - 3) * (half - 3) ? 220 : 0;
      // This format has alpha in the top byte, then blue, green and red. Green reaches 120 + 91 =
      // 211 at the right edge and so stays within its byte.
      px[y * kSide + x] = (Uint32(a) << 24) | (Uint32(180) << 16) | (Uint32(120 + x) << 8) | Uint32(255);
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

// The centre of sprite i in whole pixels, y down (shared by both loops).
void Place(int i, int& px, int& py) {
  // Gives x from 40 to 1239 and y from 30 to 689, the same in each run. Sprite 13 has 1261 % 1200
  // + 40 = 101 and 689 % 660 + 30 = 59.
  px = (i * 97) % 1200 + 40;
  py = (i * 53) % 660 + 30;
}

// SDL reads the hint when it creates a renderer, so this has to be called before that.
void UseGl() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl"); }

void EngineFrame(benchmark::State& state, bool gl) {
  platform::Log::SetEcho(false);
  platform::RegisterPlatformTypes();
  if (gl) UseGl();
  auto file = MakePicture();
  platform::EngineOptions o;
  o.memorySettings = true;
  o.seed = 1;
  platform::Engine engine(o);
  std::string error;
  platform::Renderer::Options ro;
  ro.drawEveryFrame = true;
  ro.headless = !gl;
  // With vsync the OpenGL time would be that of the display's refresh, not of the drawing.
  ro.vsync = false;
  auto* renderer = engine.OpenDisplay(ro, &error);
  if (!renderer) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return;
  }
  auto sprite = engine.Assets().AddSprite("bench_ball", kSide, kSide, kPixelsPerUnit, file);
  auto cam = platform::SceneObject::Create("Main Camera");
  // The same background colour as the plain loop clears to.
  cam.AddComponent<platform::Camera>()->backgroundColor = {240 / 255.0f, 230 / 255.0f, 250 / 255.0f, 1};
  cam.GetTransform().SetPosition({0, 0, -10});
  for (int i = 0; i < kSprites; ++i) {
    auto o2 = platform::SceneObject::Create("s" + std::to_string(i));
    auto* sr = o2.AddComponent<platform::SpriteRenderer>();
    sr->sprite = sprite;
    sr->color.a = 0.8f;
    int px, py;
    Place(i, px, py);
    // Turns pixels with y down into units with y up around the centre: pixel (1000, 360) becomes
    // (5, 0).
    o2.GetTransform().SetPosition(
        {(static_cast<float>(px) - 640) / kPixelsPerUnit, (360 - static_cast<float>(py)) / kPixelsPerUnit, 0});
  }
  // One whole frame runs before the timing, so that first-use work such as loading the texture is
  // not measured.
  engine.Step();
  renderer->Present();
  for (auto _ : state) {
    engine.Step();
    renderer->Present();
  }
  std::filesystem::remove(file);
}

// Draws what EngineFrame draws, with SDL calls alone. The picture, places, tint and background
// must stay equal in both, or the times no longer compare.
void RawSdlFrame(benchmark::State& state, bool gl) {
  auto file = MakePicture();
  SDL_Surface* target = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* r = nullptr;
  if (gl) {
    UseGl();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    if (window) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  } else {
    target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws into target, so the surface has to outlive it and is freed at
    // the end.
    r = SDL_CreateSoftwareRenderer(target);
  }
  if (!r) {
    state.SkipWithError((std::string("no renderer: ") + SDL_GetError()).c_str());
  } else {
    SDL_Texture* t = IMG_LoadTexture(r, file.c_str());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const int half = kSide / 2;
    for (auto _ : state) {
      SDL_SetRenderDrawColor(r, 240, 230, 250, 255);
      SDL_RenderClear(r);
      for (int i = 0; i < kSprites; ++i) {
        int px, py;
        Place(i, px, py);
        // Place gives centres and SDL wants the top left corner: a centre at x = 40 starts at -6,
        // partly off the screen.
        SDL_FRect dst{static_cast<float>(px - half), static_cast<float>(py - half), kSide, kSide};
        SDL_SetTextureColorMod(t, 255, 255, 255);
        // 204 is 0.8 x 255, the alpha the engine's sprites have.
        SDL_SetTextureAlphaMod(t, 204);
        SDL_RenderCopyExF(r, t, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
      }
      SDL_RenderPresent(r);
    }
    // The texture belongs to the renderer and goes first; the window or surface under the renderer
    // goes after it.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
  }
  // Only one of the two is made in a run, and both can be null when the set-up failed.
  if (window) SDL_DestroyWindow(window);
  if (target) SDL_FreeSurface(target);
  std::filesystem::remove(file);
}

void BM_EngineFrameSoftware(benchmark::State& state) { EngineFrame(state, false); }
void BM_RawSdlFrameSoftware(benchmark::State& state) { RawSdlFrame(state, false); }
void BM_EngineFrameGl(benchmark::State& state) { EngineFrame(state, true); }
void BM_RawSdlFrameGl(benchmark::State& state) { RawSdlFrame(state, true); }
// Each engine run has a plain SDL partner on the same back end, to be read in pairs.
BENCHMARK(BM_EngineFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrameGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
