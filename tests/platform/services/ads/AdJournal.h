/*
 * Listens to an ad's events and keeps their names in one list, in the order they arrive, for a
 * test to compare. Attach it before the action whose events are wanted. The events are raised on
 * the network's thread while the test reads on its own, so the list is guarded by a mutex and the
 * thread check by an atomic flag. The listeners hold a pointer to the journal, which has to
 * outlive any event they may still receive.
 */
#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdReward.h"

namespace ads_testing {

// Records ad events as the network raises them, and whether each arrived on the
// network's own thread.
class AdJournal {
 public:
  // The prefix tells several ads apart when they share one journal.
  template <class Ad>
  void AttachCommon(Ad& ad, const std::string& prefix = "") {
    ad.OnAdLoaded().Add(Note(prefix + "loaded"));
    ad.OnAdFailedToLoad().Add([this, prefix](const std::string& message) { Record(prefix + "failed:" + message); });
    ad.OnAdOpening().Add(Note(prefix + "opening"));
    ad.OnAdClosed().Add(Note(prefix + "closed"));
    ad.OnAdLeavingApplication().Add(Note(prefix + "left"));
  }
  template <class Video>
  void AttachVideo(Video& video, const std::string& prefix = "") {
    AttachCommon(video, prefix);
    video.OnAdStarted().Add(Note(prefix + "started"));
    // A reward is written with its type and amount, as in "rewarded:coins 1".
    video.OnAdRewarded().Add([this, prefix](const platform::ads::AdReward& r) {
      std::ostringstream out;
      out << prefix << "rewarded:" << r.type << " " << r.amount;
      Record(out.str());
    });
  }

  std::function<void()> Note(std::string name) {
    return [this, name] { Record(name); };
  }
  void Record(const std::string& name) {
    // Once set, the flag stays set: Clear() empties the entries but does not forgive an earlier
    // event on the wrong thread.
    if (!platform::ads::AdNetwork::Instance().OnSdkThread()) offThread_ = true;
    std::lock_guard lock(mutex_);
    entries_.push_back(name);
  }
  // Returns a copy, so the caller can compare it without holding the lock.
  std::vector<std::string> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }
  bool AllOnSdkThread() const { return !offThread_; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
  std::atomic<bool> offThread_{false};
};

}  // namespace ads_testing
