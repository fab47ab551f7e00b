#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace platform {

// The GUI's font, Andika, baked into Dear ImGui's atlas at the pixel sizes the panels
// ask for. A size not baked yet is drawn scaled from the nearest one for a frame and
// baked before the next. Without Andika, Dear ImGui's own font stands in (one log line).
class GuiFonts {
 public:
  static constexpr int kDefaultSize = 16;
  static constexpr int kMinSize = 6, kMaxSize = 128, kMaxBaked = 16;

  explicit GuiFonts(ImFontAtlas& atlas);
  GuiFonts(const GuiFonts&) = delete;
  GuiFonts& operator=(const GuiFonts&) = delete;

  // The baked font nearest to this size (draw it at the size asked for); null only if
  // no font could be added at all.
  ImFont* Get(int pixelSize);
  // Bakes the sizes asked for since the last call; true when the atlas was rebuilt.
  // Only between frames.
  bool BakeWanted();
  bool UsesAndika() const { return !fontData_.empty(); }

 private:
  ImFont* Add(int size);

  ImFontAtlas& atlas_;
  std::vector<char> fontData_;
  std::map<int, ImFont*> fonts_;
  std::set<int> wanted_;
};

}  // namespace platform
