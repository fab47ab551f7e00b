/*
 * Collects work under a mutex and runs it in batches, logging standard exceptions so that the rest
 * of a batch still runs.
 */
#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  work_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping empties the queue and frees the lock before any work runs, so work may itself call
    // Post.
    now.swap(work_);
  }
  for (auto& w : now) {
    try {
      w();
    } catch (const std::exception& e) {
      Log::Write(std::string("Error in work posted to the main thread: ") + e.what());
    }
  }
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return work_.size();
}

}  // namespace platform
