#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform::ads {

// The ad network's own thread. Every ad event is raised here, in the order its work
// was posted; timed work (a load's latency) joins the queue when it is due.
class AdWorker {
 public:
  using Clock = std::chrono::steady_clock;

  AdWorker();
  ~AdWorker();
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  void Post(std::function<void()> task);
  void PostAfter(double seconds, std::function<void()> task);

  // Blocks until everything posted so far, what that work posts in turn, and timed
  // work already due has run. Returns at once on the worker itself.
  void Flush();

  // Drops queued and timed work that has not started.
  void Drop();

  std::thread::id ThreadId() const { return thread_.get_id(); }
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Run();
  bool IdleBy(Clock::time_point moment) const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> ready_;
  std::multimap<Clock::time_point, std::function<void()>> timed_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform::ads
