// One frame of 500 alpha-blended sprites at 1280 x 720 with the software renderer:
// the engine (update + render) against a plain SDL loop drawing the same texture.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace {

constexpr int kSprites = 500;

std::filesystem::path MakePicture() {
  auto file = std::filesystem::temp_directory_path() / ("sleepover-bench-" + std::to_string(::getpid()) + ".png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ABGR8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      int dx = x - 64, dy = y - 64;
      Uint8 a = dx * dx + dy * dy < 60 * 60 ? 220 : 0;
      px[y * 128 + x] = (Uint32(a) << 24) | (Uint32(180) << 16) | (Uint32(120 + x) << 8) | Uint32(255);
    }
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

// Where sprite i sits, in pixels and world units (shared by both loops).
void Place(int i, float& px, float& py) {
  px = static_cast<float>((i * 97) % 1200 + 40);
  py = static_cast<float>((i * 53) % 660 + 30);
}

void BM_EngineFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::RegisterPlatformTypes();
  auto file = MakePicture();
  platform::EngineOptions o;
  o.memorySettings = true;
  o.seed = 1;
  platform::Engine engine(o);
  std::string error;
  platform::Renderer::Options ro;
  ro.drawEveryFrame = true;
  auto renderer = platform::Renderer::Create(engine, ro, &error);
  auto sprite = engine.Assets().AddSprite("bench_ball", 128, 128, 100, file);
  auto cam = platform::SceneObject::Create("Main Camera");
  cam.AddComponent<platform::Camera>();
  cam.GetTransform().SetPosition({0, 0, -10});
  for (int i = 0; i < kSprites; ++i) {
    auto o2 = platform::SceneObject::Create("s" + std::to_string(i));
    auto* sr = o2.AddComponent<platform::SpriteRenderer>();
    sr->sprite = sprite;
    sr->color.a = 0.8f;
    float px, py;
    Place(i, px, py);
    o2.GetTransform().SetPosition({(px - 640) / 72.0f, (360 - py) / 72.0f, 0});
    o2.GetTransform().SetLocalScale({0.72f, 0.72f, 1});  // 128 px at 100 per unit, shown 92 px wide
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  std::filesystem::remove(file);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_RawSdlFrame(benchmark::State& state) {
  auto file = MakePicture();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* t = IMG_LoadTexture(r, file.c_str());
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  float size = 128 * 0.72f / 100.0f * 72.0f;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 240, 230, 250, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) {
      float px, py;
      Place(i, px, py);
      SDL_FRect dst{px - size / 2, py - size / 2, size, size};
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 204);
      SDL_RenderCopyExF(r, t, nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
    }
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  std::filesystem::remove(file);
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
