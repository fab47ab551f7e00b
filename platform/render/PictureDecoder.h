#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform {

// Decodes picture files into surfaces on a thread of its own, ahead of need (a scene
// being loaded asynchronously), so that the main thread only uploads them. Decoding is
// all that happens off the main thread; what is drawn never depends on the timing.
class PictureDecoder {
 public:
  PictureDecoder();
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Decodes these files (key: the name the caller asks by; file: what to read). What an
  // earlier call decoded and nobody took is dropped.
  void Prefetch(const std::vector<std::pair<std::string, std::string>>& keyedFiles);
  // The decoded surface for `key` (the caller owns it) and whether every pixel is opaque,
  // waiting for it when it is being decoded; null when it was never asked for, not begun
  // yet, or cannot be read (the caller then reads it itself, and reports the reason).
  SDL_Surface* Take(const std::string& key, bool& opaque);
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
  void DropUntaken();

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::map<std::string, Job> jobs_;
  std::deque<std::string> queue_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace platform
