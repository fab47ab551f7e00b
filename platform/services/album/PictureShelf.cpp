/*
 * Lists the PNG files of a folder, newest first, and pairs each with a small copy on disk. List
 * reads only a picture's header, then looks for a cached file whose name begins with a key made of
 * the picture's name, time and size. Only when none is found does MakeThumbnail decode the whole
 * picture, shrink it and save the result under that key. The cache's file names are its only
 * index: they carry the key and the copy's size, so a cached copy need not be opened.
 */
#include "platform/services/album/PictureShelf.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/capture/CaptureFile.h"
#include "platform/settings/UserFolders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header, without decoding it.
bool PngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  // These 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
  // (4) and height (4). A shorter file fails the read.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head.begin())) return false;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  // PNG stores numbers with the highest byte first, so 00 00 07 80 gives 7 * 256 + 128 = 1920 on
  // any machine.
  auto be32 = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  const std::uint32_t uw = be32(16), uh = be32(20);
  // The upper limit makes the casts to int below lossless. On any failure w and h are left
  // untouched.
  if (uw == 0 || uh == 0 || uw > 0x7fffffff || uh > 0x7fffffff) return false;
  w = static_cast<int>(uw);
  h = static_cast<int>(uh);
  return true;
}

// The picture's identity in the cache: its name, time and size, so that a picture
// saved again under the same name gets a new small copy.
std::string CacheKey(const fs::path& picture, std::error_code& ec) {
  // An error yields an empty key, which List takes as a reason to skip; a real key is never empty,
  // as it contains dots.
  const auto time = fs::last_write_time(picture, ec);
  if (ec) return {};
  const auto bytes = fs::file_size(picture, ec);
  if (ec) return {};
  const long long ticks = static_cast<long long>(time.time_since_epoch().count());
  // The closing dot ends the byte count; without it, the key for 12 bytes would also be a prefix
  // of the one for 123.
  return picture.stem().string() + "." + std::to_string(ticks) + "." + std::to_string(bytes) + ".";
}

// Averages each block of source pixels into one: a soft, even small copy.
void BoxShrink(const SDL_Surface* src, SDL_Surface* dst) {
  const auto* s = static_cast<const std::uint8_t*>(src->pixels);
  auto* d = static_cast<std::uint8_t*>(dst->pixels);
  for (int y = 0; y < dst->h; ++y) {
    // Shrinking 10 rows to 3 takes rows 0-2, 3-5 and 6-9: blocks differ in size but leave no gap.
    // At least one row is taken, so the division by n below cannot be by zero.
    const int y0 = y * src->h / dst->h, y1 = std::max(y0 + 1, (y + 1) * src->h / dst->h);
    for (int x = 0; x < dst->w; ++x) {
      const int x0 = x * src->w / dst->w, x1 = std::max(x0 + 1, (x + 1) * src->w / dst->w);
      std::array<std::uint64_t, 4> sum{};
      // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width * 4.
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
          for (int c = 0; c < 4; ++c) sum[c] += s[yy * src->pitch + xx * 4 + c];
      const std::uint64_t n = static_cast<std::uint64_t>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c) d[y * dst->pitch + x * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
    }
  }
}

}  // namespace

PictureShelf::PictureShelf(fs::path pictures, fs::path cache, int maxThumbWidth, int maxThumbHeight)
    : pictures_(std::move(pictures)),
      cache_(std::move(cache)),
      maxW_(std::max(1, maxThumbWidth)),
      maxH_(std::max(1, maxThumbHeight)) {}

PictureShelf PictureShelf::ForEngine(const Engine& engine) {
  const auto& o = engine.Options();
  // An empty dataDir option means the user's own data folder.
  fs::path data = o.dataDir.empty() ? UserFolders::DataDir() : o.dataDir;
  return PictureShelf(CaptureFile::Folder(o.picturesDir), data / "thumbnails");
}

std::vector<ShelfPicture> PictureShelf::List() {
  struct Found {
    fs::path path;
    fs::file_time_type time;
  };
  std::vector<Found> found;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list, and an error part-way keeps the files
  // found so far.
  for (auto it = fs::directory_iterator(pictures_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // Kept apart from ec, which would end the loop over one unreadable file.
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    std::string ext = it->path().extension().string();
    // The extension is lowered so that .PNG counts too; tolower needs the unsigned char, as
    // negative values are undefined for it.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".png") continue;
    found.push_back({it->path(), it->last_write_time(e2)});
  }
  // Newest first; saved pictures are named by date and time, which breaks ties.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.time != b.time ? a.time > b.time : a.path.filename() > b.path.filename();
  });

  std::map<std::string, fs::path> cached;  // key prefix -> small copy
  // The cache folder is read once for the whole list, not once per picture. A missing folder
  // leaves the map empty, so every picture then counts as uncached.
  for (auto it = fs::directory_iterator(cache_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    cached[it->path().filename().string()] = it->path();

  std::vector<ShelfPicture> out;
  for (const Found& f : found) {
    ShelfPicture p;
    p.picture = f.path;
    if (!PngSize(f.path, p.width, p.height)) {
      Log::Write("Album: skipped '" + f.path.filename().string() + "': not a PNG picture");
      continue;
    }
    // Tested before decoding: at four bytes a pixel, 8192 x 8192 already takes 256 MiB.
    if (p.width > kMaxSide || p.height > kMaxSide) {
      Log::Write("Album: skipped '" + f.path.filename().string() + "': " + std::to_string(p.width) + " x " +
                 std::to_string(p.height) + " is too large to show");
      continue;
    }
    std::error_code e3;
    const std::string key = CacheKey(f.path, e3);
    if (key.empty()) {
      Log::Write("Album: skipped '" + f.path.filename().string() + "': " + e3.message());
      continue;
    }
    // A cached copy is named <key><w>x<h>.png.
    auto hit = cached.lower_bound(key);
    // Names that begin with the key sort directly from the key onwards, so looking at this one
    // entry is enough. The size is read from the rest of the name: "320x180.png" gives 320 and
    // 180.
    if (hit != cached.end() && hit->first.rfind(key, 0) == 0 &&
        std::sscanf(hit->first.c_str() + key.size(), "%dx%d", &p.thumbWidth, &p.thumbHeight) == 2) {
      p.thumbnail = hit->second;
      out.push_back(p);
      continue;
    }
    int tw = 0, th = 0;
    // The path passed in is only a prefix; MakeThumbnail appends the size once it knows it.
    switch (MakeThumbnail(f.path, cache_ / key, tw, th)) {
      case Made::None:
        // Goes on with the next picture; MakeThumbnail has already logged why.
        continue;
      case Made::Copy:
        // Must match the name built in MakeThumbnail, or the entry points to no file.
        p.thumbnail = cache_ / (key + std::to_string(tw) + "x" + std::to_string(th) + ".png");
        break;
      case Made::Uncached:
        // The cache could not be written: the picture itself stands in.
        p.thumbnail = p.picture;
        // Replaces the small size that MakeThumbnail reported, since the thumbnail is now the full
        // picture.
        tw = p.width;
        th = p.height;
        break;
    }
    p.thumbWidth = tw;
    p.thumbHeight = th;
    out.push_back(p);
  }
  return out;
}

PictureShelf::Made PictureShelf::MakeThumbnail(const fs::path& picture, const fs::path& into, int& tw, int& th) {
  // Cache hits never get here, so the count stays still while copies are reused.
  ++fullReads_;
  const std::string name = picture.filename().string();
  SDL_Surface* loaded = IMG_Load(picture.string().c_str());
  if (!loaded) {
    Log::Write("Album: skipped '" + name + "': " + IMG_GetError());
    return Made::None;
  }
  // BoxShrink reads four bytes per pixel, whatever layout the file was decoded to.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Write("Album: skipped '" + name + "': " + SDL_GetError());
    return Made::None;
  }
  // The tighter limit wins and 1.0 prevents enlarging: 640 x 1440 within 320 x 180 has ratios 0.5
  // and 0.125, giving 80 x 180. A very flat picture, 8000 x 10, would round to height 0 and is
  // raised to 1.
  const double scale = std::min({1.0, static_cast<double>(maxW_) / rgba->w, static_cast<double>(maxH_) / rgba->h});
  tw = std::max(1, static_cast<int>(rgba->w * scale));
  th = std::max(1, static_cast<int>(rgba->h * scale));
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = small != nullptr;
  if (ok) BoxShrink(rgba, small);
  SDL_FreeSurface(rgba);
  std::error_code ec;
  // A failure here is not tested at once: the save below then fails, and ec still holds the reason
  // for the log line.
  fs::create_directories(cache_, ec);
  const fs::path final = fs::path(into.string() + std::to_string(tw) + "x" + std::to_string(th) + ".png");
  const fs::path temp = fs::path(final.string() + ".part");
  // Written aside and renamed, so a run stopped half-way never leaves a broken copy.
  ok = ok && IMG_SavePNG(small, temp.string().c_str()) == 0;
  if (small) SDL_FreeSurface(small);
  if (ok) fs::rename(temp, final, ec);
  // ec is set when the folder or the rename failed; otherwise the message comes from the image
  // library.
  if (!ok || ec) {
    Log::Write("Album: could not keep a small copy of '" + name + "' in '" + cache_.string() +
               "': " + (ec ? ec.message() : std::string(IMG_GetError())));
    fs::remove(temp, ec);
    return Made::Uncached;
  }
  return Made::Copy;
}

}  // namespace platform
