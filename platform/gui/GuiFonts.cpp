/*
 * Picks the font face once at the start, then grows a set of baked pixel sizes on demand. Get
 * answers at once from the sizes in fonts_ and notes a missing one in wanted_; BakeWanted later
 * adds those to the atlas and builds it again. The caller must then upload the atlas texture anew,
 * since the old one lacks the new glyphs.
 */
#include "platform/gui/GuiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

namespace platform {

GuiFonts::GuiFonts(ImFontAtlas& atlas) : atlas_(atlas) {
  const std::string path = FontLibrary::Find("Andika-Regular.ttf");
  if (!path.empty()) {
    std::ifstream in(path, std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (fontData_.empty())
    Log::Write(path.empty()
                   ? "GUI: font Andika not found (Debian package fonts-sil-andika); using Dear ImGui's own font"
                   : "GUI: font " + path + " cannot be read; using Dear ImGui's own font");
  Add(kDefaultSize);
  if (!atlas_.Build() && !fontData_.empty()) {
    Log::Write("GUI: the Andika font cannot be baked; using Dear ImGui's own font");
    // With no bytes left, Add takes Dear ImGui's own font. fonts_ is emptied as well because
    // atlas_.Clear() destroys the fonts it points to.
    fontData_.clear();
    fonts_.clear();
    atlas_.Clear();
    Add(kDefaultSize);
    atlas_.Build();
  }
}

ImFont* GuiFonts::Add(int size) {
  ImFontConfig cfg;
  cfg.SizePixels = static_cast<float>(size);
  cfg.OversampleH = 2;
  ImFont* f = nullptr;
  if (!fontData_.empty()) {
    cfg.FontDataOwnedByAtlas = false;  // the bytes stay ours, shared by every size
    f = atlas_.AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()), cfg.SizePixels, &cfg);
  } else {
    f = atlas_.AddFontDefault(&cfg);
  }
  if (f) fonts_[size] = f;
  return f;
}

ImFont* GuiFonts::Get(int pixelSize) {
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto exact = fonts_.find(size);
  if (exact != fonts_.end()) return exact->second;
  // Baked and waiting sizes together stop at kMaxBaked; a new size asked for after that stays
  // scaled from its neighbour.
  if (static_cast<int>(fonts_.size() + wanted_.size()) < kMaxBaked) wanted_.insert(size);
  if (fonts_.empty()) return nullptr;
  // Nearest, preferring the larger (scaling down looks better than up).
  auto above = fonts_.lower_bound(size);
  if (above == fonts_.end()) return std::prev(above)->second;
  if (above == fonts_.begin()) return above->second;
  auto below = std::prev(above);
  // With 16 and 32 baked, 22 takes 32 (10 <= 12) but 20 takes 16 (12 > 8).
  return (above->first - size) <= 2 * (size - below->first) ? above->second : below->second;
}

bool GuiFonts::BakeWanted() {
  if (wanted_.empty()) return false;
  for (int size : wanted_) Add(size);
  wanted_.clear();
  return atlas_.Build();
}

}  // namespace platform
