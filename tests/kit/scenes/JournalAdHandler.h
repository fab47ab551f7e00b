#pragma once
// An ad handler that notes interstitial requests (a tagged one with its tag in quotes,
// so an empty tag is told apart from none), and keeps their callbacks.
#include <string>

#include "kit/ads/NullAdHandler.h"
#include "tests/kit/scenes/Journal.h"

namespace scenes_test {

class JournalAdHandler : public Oskavel::Ads::Api::NullAdHandler {
 public:
  explicit JournalAdHandler(Journal& journal) : journal_(journal) {}

  void ShowInterstitialAd(const NotificationCallback& onClosed, const NotificationCallback& onFailed) override {
    Note("ShowInterstitialAd()", onClosed, onFailed);
  }
  void ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                          const NotificationCallback& onFailed) override {
    Note("ShowInterstitialAd(\"" + tag + "\")", onClosed, onFailed);
  }

  NotificationCallback onClosed, onFailed;

 private:
  void Note(const std::string& call, const NotificationCallback& closed, const NotificationCallback& failed) {
    journal_.push_back(call);
    onClosed = closed;
    onFailed = failed;
  }
  Journal& journal_;
};

}  // namespace scenes_test
