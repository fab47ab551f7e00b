#pragma once
#include <filesystem>
#include <vector>

#include "platform/services/album/ShelfPicture.h"

namespace platform {

class Engine;

// The pictures the game has saved, newest first, each with a small copy kept in a
// cache folder (never in the pictures folder). A small copy is made once per picture
// and reused while the picture's time and size stay the same, so an album of hundreds
// opens at once after the first time. A file that is not a readable PNG is skipped with
// one log line. Nothing here changes or deletes a picture.
class PictureShelf {
 public:
  PictureShelf(std::filesystem::path pictures, std::filesystem::path cache, int maxThumbWidth = 320,
               int maxThumbHeight = 180);
  // The capture folder of the engine, with the cache beside its data folder.
  static PictureShelf ForEngine(const Engine& engine);

  std::vector<ShelfPicture> List();

  // How many whole pictures were decoded so far (small copies made).
  int FullReads() const { return fullReads_; }
  const std::filesystem::path& Cache() const { return cache_; }

  // Pictures wider or taller than this are skipped rather than decoded.
  static constexpr int kMaxSide = 8192;

 private:
  enum class Made { None, Copy, Uncached };
  // None: the picture cannot be read. Uncached: it can, but no copy could be kept.
  Made MakeThumbnail(const std::filesystem::path& picture, const std::filesystem::path& into, int& tw, int& th);

  std::filesystem::path pictures_, cache_;
  int maxW_, maxH_;
  int fullReads_ = 0;
};

}  // namespace platform
