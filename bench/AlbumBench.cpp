// Opening an album of 200 saved pictures: the first time (every small copy is made) and
// later times (every small copy is reused), as the album scene does it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/services/album/PictureShelf.h"

namespace fs = std::filesystem;

namespace {

struct Folders {
  fs::path root, pictures, cache;
  Folders() {
    root = fs::temp_directory_path() / ("sleepover-album-bench-" + std::to_string(::getpid()));
    pictures = root / "pictures";
    cache = root / "cache";
    fs::create_directories(pictures);
    // Pictures the size the game saves (1280 x 720), each a little different.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 200; ++i) {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(i), 120, 220, 255));
      SDL_Rect r{i * 5, i * 3, 200, 120};
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 255, 255, 255, 255));
      IMG_SavePNG(s, (pictures / ("pic" + std::to_string(1000 + i) + ".png")).string().c_str());
    }
    SDL_FreeSurface(s);
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Folders& Shared() {
  static Folders f;
  return f;
}

void BM_OpenAlbumFirstTime(benchmark::State& state) {
  Folders& f = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(f.cache, ec);
    state.ResumeTiming();
    platform::PictureShelf shelf(f.pictures, f.cache);
    benchmark::DoNotOptimize(shelf.List());
  }
}
BENCHMARK(BM_OpenAlbumFirstTime)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenAlbumLater(benchmark::State& state) {
  Folders& f = Shared();
  platform::PictureShelf(f.pictures, f.cache).List();  // the small copies exist
  for (auto _ : state) {
    platform::PictureShelf shelf(f.pictures, f.cache);
    benchmark::DoNotOptimize(shelf.List());
  }
}
BENCHMARK(BM_OpenAlbumLater)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
