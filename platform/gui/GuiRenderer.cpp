/*
 * Turns ImGui's font atlas into an SDL texture and its draw lists into SDL geometry calls.
 * UploadFonts must succeed before text can be drawn, as it stores the texture in the atlas, from
 * which the draw commands take it. Draw changes the SDL viewport and clip rectangle and puts both
 * back at the end, so the scene's own drawing is not disturbed.
 */
#include "platform/gui/GuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>

namespace platform {

// After Release the pointer is null, so a texture that went with its SDL renderer is not destroyed
// twice.
GuiRenderer::~GuiRenderer() {
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

void GuiRenderer::Release() {
  fontTexture_ = nullptr;
  renderer_ = nullptr;
}

bool GuiRenderer::UploadFonts(ImFontAtlas& atlas, std::string* error) {
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
  if (!renderer_ || !pixels || w <= 0 || h <= 0) {
    if (error) *error = "the font atlas has no pixels";
    return false;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  // The pitch is in bytes, four to a pixel: a row 512 pixels wide takes 2048.
  if (!t || SDL_UpdateTexture(t, nullptr, pixels, w * 4) != 0) {
    if (error) *error = SDL_GetError();
    if (t) SDL_DestroyTexture(t);
    return false;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // The old texture goes only once the new one is complete; a failure above leaves it in use.
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
  fontTexture_ = t;
  atlas.SetTexID(static_cast<ImTextureID>(t));
  return true;
}

void GuiRenderer::Draw(const ImDrawData* data) {
  if (!renderer_ || !data || data->CmdListsCount == 0) return;
  SDL_Rect oldViewport, oldClip;
  SDL_RenderGetViewport(renderer_, &oldViewport);
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &oldClip);
  // A null viewport means the whole output, which is the space ImGui's coordinates are in.
  SDL_RenderSetViewport(renderer_, nullptr);

  const ImVec2 origin = data->DisplayPos;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        // ImDrawCallback_ResetRenderState is a marker value and not a real function, so it must
        // not be called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      // ClipRect holds two corners, not a position and a size. From x 10.2 to 50.9 the clip starts
      // at 10 and is 41 wide (40.7 + 0.5, cut).
      const float x0 = std::max(0.0f, cmd.ClipRect.x - origin.x), y0 = std::max(0.0f, cmd.ClipRect.y - origin.y);
      const float x1 = cmd.ClipRect.z - origin.x, y1 = cmd.ClipRect.w - origin.y;
      if (x1 <= x0 || y1 <= y0 || cmd.ElemCount == 0) continue;
      SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0 + 0.5f),
                    static_cast<int>(y1 - y0 + 0.5f)};
      SDL_RenderSetClipRect(renderer_, &clip);
      // Indices count from VtxOffset, so the vertex count passed below is what remains after it:
      // 70000 vertices with an offset of 65536 leave 4464.
      const ImDrawVert* v = list->VtxBuffer.Data + cmd.VtxOffset;
      const auto* bytes = reinterpret_cast<const unsigned char*>(v);
      // ImGui packs a vertex's colour as R, G, B, A bytes, which is SDL_Color's layout.
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                            reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                            reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                            list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                            list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
  SDL_RenderSetViewport(renderer_, &oldViewport);
}

}  // namespace platform
