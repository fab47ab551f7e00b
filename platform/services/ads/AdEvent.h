#pragma once
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace platform::ads {

class AdSlot;

// The listeners of one ad event.
//
// THREADING: the network calls listeners on its own thread, never on the main thread.
// A listener that touches scene objects, components or engine state must post that
// work to the main thread (Engine::MainThread().Post) and do nothing else itself.
//
// Add and Remove may be called from any thread, also from inside a listener. When
// Remove returns on a thread other than the network's, the removed listener is not
// running and will not be called again. Listeners run one at a time, in the order
// they were added; one that throws is logged and the others still run.
template <class... Args>
class AdEvent {
 public:
  using Listener = std::function<void(const Args&...)>;
  using Token = std::uint64_t;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  // Returns the token that removes the listener again (0 for an empty listener, which
  // is not added).
  Token Add(Listener listener) {
    if (!listener) return 0;
    std::lock_guard lock(mutex_);
    Token token = ++lastToken_;
    entries_.push_back({token, std::make_shared<Listener>(std::move(listener))});
    return token;
  }

  // False if the token was not (or no longer) subscribed.
  bool Remove(Token token) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    WaitUntilNotRunning(lock, token);
    return true;
  }

  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  friend class AdSlot;
  struct Entry {
    Token token;
    std::shared_ptr<Listener> listener;
  };

  // Calls the listeners subscribed now; one removed on the way is skipped.
  void Raise(const Args&... args) {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(mutex_);
      if (closed_) return;
      snapshot = entries_;
    }
    for (const Entry& e : snapshot) {
      {
        std::lock_guard lock(mutex_);
        if (closed_ || !Subscribed(e.token)) continue;
        running_ = e.token;
        runner_ = std::this_thread::get_id();
      }
      try {
        (*e.listener)(args...);
      } catch (const std::exception& ex) {
        Log::Write(std::string("Ads: an ad event listener failed: ") + ex.what());
      } catch (...) {
        Log::Write("Ads: an ad event listener failed");
      }
      {
        std::lock_guard lock(mutex_);
        running_ = 0;
      }
      idle_.notify_all();
    }
  }

  // Drops every listener for good (the ad is destroyed): none starts from now on.
  void Seal() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    entries_.clear();
  }
  // Waits for a listener still running on another thread.
  void AwaitIdle() {
    std::unique_lock lock(mutex_);
    WaitUntilNotRunning(lock, 0);
  }

  // Drops every listener and takes new ones again.
  void Clear() {
    std::unique_lock lock(mutex_);
    entries_.clear();
    WaitUntilNotRunning(lock, 0);
    closed_ = false;
  }

  bool Subscribed(Token token) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
  }

  // Waits while the listener with this token (any listener for 0) runs on another
  // thread; from inside a listener it returns at once, which keeps it from deadlocking.
  void WaitUntilNotRunning(std::unique_lock<std::mutex>& lock, Token token) {
    if (running_ != 0 && runner_ == std::this_thread::get_id()) return;
    idle_.wait(lock, [&] { return running_ == 0 || (token != 0 && running_ != token); });
  }

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
  Token running_ = 0;
  std::thread::id runner_;
  bool closed_ = false;
};

}  // namespace platform::ads
