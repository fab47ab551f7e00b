#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct ImDrawData;
struct ImFontAtlas;

namespace platform {

// Our SDL_Renderer back end for Dear ImGui: the font atlas becomes an SDL texture, the
// draw lists go to SDL_RenderGeometryRaw, and each command's clip rectangle becomes
// the SDL clip rectangle. Draws in output pixels, over the whole output.
class GuiRenderer {
 public:
  explicit GuiRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GuiRenderer();
  GuiRenderer(const GuiRenderer&) = delete;
  GuiRenderer& operator=(const GuiRenderer&) = delete;

  // Makes the atlas's texture (again, after fonts were added); false with the reason.
  bool UploadFonts(ImFontAtlas& atlas, std::string* error);
  void Draw(const ImDrawData* data);
  // The SDL renderer is going and takes its textures with it: forget ours.
  void Release();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace platform
