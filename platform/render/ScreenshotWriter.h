#pragma once
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Writes PNG files on a thread of its own, so that a script taking many screenshots goes
// on while the last one is compressed. Each file is opened when it is asked for (a path
// that cannot be written fails there, with the reason); every file is complete once
// Finish returns, and before the writer goes.
class ScreenshotWriter {
 public:
  ScreenshotWriter() = default;
  ~ScreenshotWriter();
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  // Queues `rgba` (rows of width * 4 bytes, top first) for `path`. Waits while two files
  // are already waiting, so that a quick script does not pile up pictures. False, with
  // the reason, when the file cannot be opened, or an earlier file of this writer could
  // not be written since the last Finish (its reason then).
  bool Write(const std::string& path, std::vector<std::uint8_t> rgba, int width, int height, std::string* error);
  // Waits until every queued file is written. False with the first failure since the
  // last call ("PATH: reason").
  bool Finish(std::string* error);
  // A buffer for the next picture: one a written file gave back, when there is one.
  std::vector<std::uint8_t> Buffer();

 private:
  struct Job {
    std::string path;
    std::FILE* file = nullptr;
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
  };
  void Run();
  bool TakeFailure(std::string* error);

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::string failure_;
  std::vector<std::uint8_t> spare_;
  std::thread worker_;
};

}  // namespace platform
