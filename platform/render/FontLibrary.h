#pragma once
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's font, Andika (Debian package fonts-sil-andika), opened once per pixel size.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null (and one log line, the first time) when the font cannot be found.
  TTF_Font* Get(int pixelSize, bool bold);
  const std::string& Path(bool bold) const { return bold ? boldPath_ : regularPath_; }
  static std::string Find(const std::string& fileName);

 private:
  std::string regularPath_, boldPath_;
  bool reported_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace platform
