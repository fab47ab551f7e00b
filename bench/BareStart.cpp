// A bare SDL program for comparing start-up: it opens a 1280 x 720 window, loads the
// pictures the title scene shows and draws them once, then exits. The game's own start
// to its first drawn title frame is timed against it (bench/README.md):
//   BareStart path/to/built/assets/sprites sprite_name ...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: BareStart SPRITE_DIR NAME...\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  std::vector<SDL_Texture*> textures;
  for (int i = 2; i < argc; ++i) {
    const std::string file = std::string(argv[1]) + "/" + argv[i] + ".png";
    if (SDL_Texture* t = IMG_LoadTexture(renderer, file.c_str())) textures.push_back(t);
  }
  SDL_RenderClear(renderer);
  for (SDL_Texture* t : textures) SDL_RenderCopy(renderer, t, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return textures.size() == static_cast<std::size_t>(argc - 2) ? 0 : 1;
}
