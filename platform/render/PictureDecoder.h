#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

class Engine;

// Decodes picture files into surfaces on threads of its own, ahead of need (a scene
// being loaded asynchronously), so that the main thread only uploads them. Decoding is
// all that happens off the main thread; what is drawn never depends on the timing:
// whoever needs a picture not decoded yet decodes the same file itself.
class PictureDecoder {
 public:
  // No workers: nothing decodes ahead, every picture is read by who asks for it.
  explicit PictureDecoder(int workers = DefaultWorkers());
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // The engine's decoder, made on first use (the renderer makes it).
  static PictureDecoder& Of(Engine& engine);
  // One worker fewer than the cores, at least one and at most three.
  static int DefaultWorkers();

  // Pixels per layout unit of the art read (1 or 2), and the file read for an asset's
  // picture at a density: the 1x copy beside it when there is one.
  void SetDensity(int density) { density_ = density; }
  int Density() const { return density_; }
  static std::string FileAt(const std::filesystem::path& file, int density);
  // Pixel formats the renderer makes textures of as they are (SDL_PixelFormatEnum).
  // Pictures decoded ahead in another format are converted on the worker, so that the
  // upload on the main thread is a plain copy. Empty: kept as decoded.
  void SetTextureFormats(std::vector<std::uint32_t> formats);
  // `s` in a format of `formats`: itself when it already is one (or cannot be
  // converted), else a converted copy, and `s` is freed. The format is the one SDL
  // would choose when making the texture: the first with alpha when the picture has it,
  // the first without when not.
  static SDL_Surface* ForUpload(SDL_Surface* s, const std::vector<std::uint32_t>& formats);

  // Decodes these files (key: the name the caller asks by; file: what to read). What an
  // earlier call decoded and nobody took is dropped, unless this call asks for it again.
  void Prefetch(const std::vector<std::pair<std::string, std::string>>& keyedFiles);
  // The decoded surface for `key` (the caller owns it) and whether every pixel is opaque,
  // waiting for it when it is being decoded; null when it was never asked for, not begun
  // yet, or cannot be read (the caller then reads it itself, and reports the reason).
  SDL_Surface* Take(const std::string& key, bool& opaque);
  // Like Take, without waiting: the surface when its decode is done and it could be read;
  // else null, with `later` telling whether it is still to come (false: never asked
  // for, or unreadable, which is left for Take to report to whoever needs it).
  SDL_Surface* TakeDecoded(const std::string& key, bool& opaque, bool& later);
  // Lends the picture of the asset file `key` at the density to `use`, without taking
  // it: a prefetched one is kept for whoever takes it later (decoded here first when no
  // worker has begun it); one never asked for is decoded here and freed after. False,
  // with the reason, when the file cannot be read.
  bool Read(const std::string& key, const std::function<void(SDL_Surface*)>& use, std::string* why);
  // Frees what was decoded and not taken (the scene that asked for it is drawn).
  void DropUntaken();
  // Decodes waiting or done, not taken yet.
  std::size_t Pending() const;

 private:
  struct Job {
    std::string file;
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    bool started = false;
    bool done = false;
  };
  void Run();
  void DropDoneLocked();
  SDL_Surface* Decode(const std::string& file, bool& opaque);

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::map<std::string, Job> jobs_;
  std::deque<std::string> queue_;
  bool stop_ = false;
  int density_ = 2;
  std::vector<std::uint32_t> textureFormats_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
