/*
 * Runs posted tasks one at a time on a single thread. Post puts a task straight into the ready
 * queue, PostAfter parks it by due time, and Run moves it over once due and calls it with the
 * mutex released, so a task may post more work. The mutex guards both queues and the two flags;
 * wake_ rouses the thread, idle_ the callers blocked in Flush.
 */
#include "platform/services/ads/AdWorker.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform::ads {

AdWorker::AdWorker() : thread_([this] { Run(); }) {}

AdWorker::~AdWorker() {
  {
    // Run holds this lock from testing stop_ until it waits, so the wake-up cannot fall in between
    // and be missed. Tasks still queued are not run.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdWorker::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(task));
  }
  wake_.notify_all();
}

void AdWorker::PostAfter(double seconds, std::function<void()> task) {
  // Written as a negation so that NaN, like zero or a negative delay, posts at once.
  if (!(seconds > 0)) return Post(std::move(task));
  auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  {
    std::lock_guard lock(mutex_);
    // Equal due times keep posting order: multimap inserts after equal keys.
    timed_.emplace(Clock::now() + delay, std::move(task));
  }
  wake_.notify_all();
}

void AdWorker::Flush() {
  // The worker would wait here for its own busy_ to clear.
  if (OnWorkerThread()) return;
  std::unique_lock lock(mutex_);
  // Taken once, so timed work that falls due later does not hold the caller.
  const auto now = Clock::now();
  wake_.notify_all();
  idle_.wait(lock, [&] { return stop_ || IdleBy(now); });
}

void AdWorker::Drop() {
  std::lock_guard lock(mutex_);
  ready_.clear();
  timed_.clear();
  idle_.notify_all();
}

bool AdWorker::IdleBy(Clock::time_point moment) const {
  return ready_.empty() && !busy_ && (timed_.empty() || timed_.begin()->first > moment);
}

void AdWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    const auto now = Clock::now();
    while (!timed_.empty() && timed_.begin()->first <= now) {
      ready_.push_back(std::move(timed_.begin()->second));
      timed_.erase(timed_.begin());
    }
    if (!ready_.empty()) {
      auto task = std::move(ready_.front());
      ready_.pop_front();
      // The queue may be empty while its last task runs; this flag keeps Flush waiting until that
      // task is done.
      busy_ = true;
      lock.unlock();
      try {
        task();
      } catch (const std::exception& e) {
        Log::Write(std::string("Ads: error on the ad network thread: ") + e.what());
      } catch (...) {
        Log::Write("Ads: error on the ad network thread");
      }
      task = nullptr;  // captured ads go before the next task, not while holding the lock
      lock.lock();
      busy_ = false;
      continue;
    }
    idle_.notify_all();
    if (timed_.empty()) wake_.wait(lock);
    else wake_.wait_until(lock, timed_.begin()->first);
  }
  idle_.notify_all();
}

}  // namespace platform::ads
