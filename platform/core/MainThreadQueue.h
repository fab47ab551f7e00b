#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work posted from any thread (the ad network reports from its own) and run on the
// main thread at the start of the next frame, in the order it was posted.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted so far; work posted while draining waits for the next frame.
  void Drain();
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace platform
