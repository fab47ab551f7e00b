/*
 * Finds the two font files by name under the font folders, then opens them on request with
 * SDL_ttf. Paths are resolved once at construction; Get opens a font on the first request for a
 * size and weight and returns the same pointer afterwards. The library owns those pointers and
 * closes them when destroyed.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

std::string FontLibrary::Find(const std::string& fileName) {
  std::vector<std::filesystem::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) {
    roots.push_back(std::filesystem::path(home) / ".local/share/fonts");
    roots.push_back(std::filesystem::path(home) / ".fonts");
  }
  // Inserted at the front, so a match here wins over the system folders.
  if (const char* extra = std::getenv("SLEEPOVER_FONT_DIR")) roots.insert(roots.begin(), extra);
  for (const auto& root : roots) {
    std::error_code ec;
    // A missing or unreadable root sets ec, which ends this loop and moves on to the next root.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == fileName) return it->path().string();
  }
  return {};
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit()) TTF_Init();
  regularPath_ = Find("Andika-Regular.ttf");
  boldPath_ = Find("Andika-Bold.ttf");
  if (boldPath_.empty()) boldPath_ = regularPath_;
}

FontLibrary::~FontLibrary() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  if (pixelSize < 4) pixelSize = 4;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = Path(bold);
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!f && !reported_) {
    reported_ = true;
    Log::Write(path.empty() ? "Font Andika not found: install the Debian package fonts-sil-andika; text is not drawn"
                            : "Font " + path + " cannot be opened: " + TTF_GetError());
  }
  // A null is stored too, so a failed size is not tried again.
  fonts_[key] = f;
  return f;
}

}  // namespace platform
