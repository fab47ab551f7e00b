/*
 * Finds sprites and sound clips by name and builds the paths of scene and prefab files. The first
 * lookup, addition or count scans the built folders once and fills two maps keyed by file name
 * without extension; later calls use the maps, so files that appear afterwards are not noticed.
 * Entries added by code go into the same maps and replace scanned ones of the same name. The path
 * methods neither scan nor check that the file exists.
 */
#include "platform/assets/AssetDatabase.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::filesystem::path& file, int& w, int& h) {
  // The 24 bytes cover the 8-byte signature, the first chunk's length and type (4 bytes each),
  // then width and height. A shorter file fails the read and is rejected.
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  for (int i = 0; i < 8; ++i)
    if (head[i] != sig[i]) return false;
  // PNG stores numbers with the high byte first: 00 00 01 00 reads as 256. Widening to uint32_t
  // before shifting keeps a high top byte from overflowing a signed int.
  auto be = [&](int at) {
    return static_cast<int>((std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
                            (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]));
  };
  w = be(16);
  h = be(20);
  // Also rejects sizes with the top bit set, which turn negative in the conversion to int.
  return w > 0 && h > 0;
}

// Length of a PCM WAV file from its header; 0 when it cannot be read.
double WavSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 44> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
  // WAV stores numbers with the low byte first, the reverse of the PNG reader above.
  auto le32 = [&](int at) {
    return std::uint32_t(head[at]) | (std::uint32_t(head[at + 1]) << 8) | (std::uint32_t(head[at + 2]) << 16) |
           (std::uint32_t(head[at + 3]) << 24);
  };
  // Offset 28 holds the bytes per second of sound; zero is refused because it is the divisor
  // below.
  std::uint32_t byteRate = le32(28);
  if (byteRate == 0) return 0;
  auto size = std::filesystem::file_size(file);
  // Counts everything after the 44-byte header as sound: 88244 bytes at 44100 bytes per second
  // give 88200 / 44100 = 2 seconds. The size test keeps the unsigned subtraction from wrapping.
  return size > 44 ? static_cast<double>(size - 44) / byteRate : 0;
}

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path sourceRoot, std::filesystem::path builtRoot)
    : sourceRoot_(std::move(sourceRoot)), builtRoot_(std::move(builtRoot)) {}

void AssetDatabase::ScanOnce() const {
  if (scanned_) return;
  scanned_ = true;
  std::error_code ec;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception, so the maps may simply stay empty.
  for (const auto& e : std::filesystem::directory_iterator(builtRoot_ / "sprites", ec)) {
    if (e.path().extension() != ".png") continue;
    int w = 0, h = 0;
    if (!PngSize(e.path(), w, h)) continue;
    auto a = std::make_shared<SpriteAsset>();
    a->name = e.path().stem().string();
    a->width = w;
    a->height = h;
    a->file = e.path();
    // emplace keeps the entry already there, so of two files with the same stem the first one
    // visited wins, and directory order is unspecified. The clip loop below works alike, where a
    // .wav and an .ogg can share a stem.
    sprites_.emplace(a->name, a);
  }
  for (const auto& e : std::filesystem::directory_iterator(builtRoot_ / "sound", ec)) {
    auto ext = e.path().extension();
    if (ext != ".wav" && ext != ".ogg") continue;
    auto a = std::make_shared<ClipAsset>();
    a->name = e.path().stem().string();
    // The length of an .ogg is not read, so 0 here means unknown, not silent.
    a->seconds = ext == ".wav" ? WavSeconds(e.path()) : 0;
    a->file = e.path();
    clips_.emplace(a->name, a);
  }
}

Sprite AssetDatabase::FindSprite(const std::string& name) const {
  ScanOnce();
  auto it = sprites_.find(name);
  // An unknown name gives a default Sprite rather than an error, and so does a PNG whose header
  // was rejected in the scan.
  return it == sprites_.end() ? Sprite() : Sprite(it->second);
}

AudioClip AssetDatabase::FindClip(const std::string& name) const {
  ScanOnce();
  auto it = clips_.find(name);
  return it == clips_.end() ? AudioClip() : AudioClip(it->second);
}

Sprite AssetDatabase::AddSprite(const std::string& name, int width, int height, float ppu,
                                const std::filesystem::path& file) {
  ScanOnce();
  auto a = std::make_shared<SpriteAsset>(SpriteAsset{name, width, height, ppu, file});
  // Assignment, unlike the scan's emplace, replaces an existing entry; the scan has already run,
  // so code has the last word.
  sprites_[name] = a;
  return Sprite(a);
}

AudioClip AssetDatabase::AddClip(const std::string& name, double seconds, const std::filesystem::path& file) {
  ScanOnce();
  auto a = std::make_shared<ClipAsset>(ClipAsset{name, seconds, file});
  clips_[name] = a;
  return AudioClip(a);
}

std::filesystem::path AssetDatabase::ScenePath(const std::string& sceneName) const {
  return sourceRoot_ / "scenes" / (sceneName + ".json");
}

std::filesystem::path AssetDatabase::PrefabPath(const std::string& resourcePath) const {
  // The resource path may contain folders: "ui/Panel" becomes prefabs/ui/Panel.json under the
  // source root.
  return sourceRoot_ / "prefabs" / (resourcePath + ".json");
}

std::size_t AssetDatabase::SpriteCount() const {
  ScanOnce();
  return sprites_.size();
}

std::vector<std::string> AssetDatabase::SpriteNames() const {
  ScanOnce();
  std::vector<std::string> out;
  for (const auto& [n, a] : sprites_) out.push_back(n);
  return out;
}

}  // namespace platform
