/*
 * Shows and preloads ads through one network and turns its events into answers for callers. The
 * constructor gets the network, links its events to the handler's own through Forwarding records,
 * and starts the first loads of interstitials and rewarded videos. Each show call then builds a
 * request record, subscribes it to the network and only afterwards asks the network to show. The
 * record's listeners call the caller back, retry failed loads and load the next ad after a close.
 * Records hold the handler and the network weakly, and requests of a kind share that kind's retry
 * counter.
 */
#include "kit/ads/SingleAdvertisementHandler.h"

#include <any>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kit/ads/IAdNetwork.h"
#include "kit/common/ArgumentNullError.h"
#include "kit/common/NullReferenceError.h"
#include "kit/common/TypeName.h"
#include "platform/core/Log.h"

namespace Oskavel::Ads::Impl {

using Common::MessageCallback;
using Common::MessageEvent;
using Common::MessageEventSource;
using Common::NotificationCallback;

// A listener is only ever called from inside its source's Raise, and it holds the
// network while it runs, so the raw source pointers in the records below are valid
// whenever a listener uses them, even when a callback has released the handler that
// owned the network. A listener that runs after the network has gone (an earlier
// listener of the same raise released it) does nothing. Each record is kept alive by
// its own subscriptions.

// Re-raises the first occurrence of one network event as the handler's event.
struct SingleAdvertisementHandler::Forwarding {
  std::weak_ptr<SingleAdvertisementHandler> owner;
  MessageEvent SingleAdvertisementHandler::*target;
  MessageEventSource* source;
  // Weak, because the network's event source holds the record: a strong pointer would make a cycle
  // and keep the network alive until the event fired. The record needs only the network's
  // lifetime, not its type, hence void.
  std::weak_ptr<const void> network;

  void Listener(const std::string& message) {
    const auto keep = network.lock();
    if (!keep) return;
    if (auto handler = owner.lock()) ((*handler).*target).Raise(message);
    source->Unsubscribe(MessageCallback::Bind<&Forwarding::Listener>(this));
  }
};

// A request answers its caller once: its first show failure or close ends it, and
// ending removes all of its listeners before the caller is called back, so neither
// later events nor a caller that asks again from inside its callback reach it again.
// Only load failures are answered while it is open, once per failure and retry.
struct SingleAdvertisementHandler::InterstitialRequest {
  NotificationCallback onFailed;
  std::weak_ptr<SingleAdvertisementHandler> owner;
  std::weak_ptr<Api::IInterstitialAd> network;
  std::string tag;
  MessageEventSource* fetchFailed = nullptr;
  MessageEventSource* showFailed = nullptr;
  NotificationCallback onClosed;
  MessageEventSource* hide = nullptr;
  // Looked at on entry and again after onFailed, so that a listener still on the stack when the
  // request ends does not start another retry.
  bool ended = false;

  // Unsubscribes only after the retry, so a network that fails at once re-enters
  // this listener; the counter, raised before each retry, ends the chain.
  void FetchFailureListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    // The callback may release the handler or end this request from inside, so both owner and
    // ended are read after it.
    onFailed();
    if (auto handler = owner.lock(); !ended && handler && handler->_interstitialFetchRetryCounter < RetryTimes) {
      // Take a network that fails inside each preload, one open request and a counter at 0: the
      // first failure is reported and raises the counter to 1, and so on up to 5; the sixth
      // failure is reported but not retried. That makes six onFailed calls and five retries, all
      // nested. The counter is the handler's, so open requests of this kind use up the same five.
      ++handler->_interstitialFetchRetryCounter;
      handler->PreloadInterstitialAd(tag);
    }
    fetchFailed->Unsubscribe(MessageCallback::Bind<&InterstitialRequest::FetchFailureListener>(this));
  }

  void ShowFailureListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    End();
    onFailed();
  }

  void CloseListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    End();
    onClosed();
    // Loads the next ad for the same tag once the caller has been answered. The owner is locked
    // only now, because onClosed may have released the handler, and then there is nothing to load
    // for.
    if (auto handler = owner.lock()) handler->PreloadInterstitialAd(tag);
  }

  void End() {
    ended = true;
    fetchFailed->Unsubscribe(MessageCallback::Bind<&InterstitialRequest::FetchFailureListener>(this));
    showFailed->Unsubscribe(MessageCallback::Bind<&InterstitialRequest::ShowFailureListener>(this));
    hide->Unsubscribe(MessageCallback::Bind<&InterstitialRequest::CloseListener>(this));
  }
};

// As above; the reward is reported while the request is open and does not end it.
struct SingleAdvertisementHandler::RewardedVideoRequest {
  NotificationCallback onFailed;
  std::weak_ptr<SingleAdvertisementHandler> owner;
  std::weak_ptr<Api::IRewardedVideoAd> network;
  std::string tag;
  MessageEventSource* fetchFailed = nullptr;
  MessageEventSource* showFailed = nullptr;
  NotificationCallback onSucces;
  MessageEventSource* resultComplete = nullptr;
  NotificationCallback onClosed;
  MessageEventSource* hide = nullptr;
  bool ended = false;

  void FetchFailureListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    onFailed();
    if (auto handler = owner.lock(); !ended && handler && handler->_rewardedVideoFetchRetryCounter < RetryTimes) {
      ++handler->_rewardedVideoFetchRetryCounter;
      handler->PreloadRewardedVideoAd(tag);
    }
    fetchFailed->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::FetchFailureListener>(this));
  }

  void ShowFailureListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    End();
    onFailed();
  }

  // Removes itself before calling back, so a second completion event does not report the reward
  // twice, even one raised from inside onSucces. The request stays open for the close. A
  // completion that comes after the close is not reported, because End has removed this listener.
  void CompletionListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    resultComplete->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::CompletionListener>(this));
    onSucces();
  }

  void CloseListener(const std::string&) {
    const auto keep = network.lock();
    if (ended || !keep) return;
    End();
    onClosed();
    if (auto handler = owner.lock()) handler->PreloadRewardedVideoAd(tag);
  }

  void End() {
    ended = true;
    fetchFailed->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::FetchFailureListener>(this));
    showFailed->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::ShowFailureListener>(this));
    resultComplete->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::CompletionListener>(this));
    hide->Unsubscribe(MessageCallback::Bind<&RewardedVideoRequest::CloseListener>(this));
  }
};

// _self points at this object with a deleter that does nothing, so dropping the last reference
// does not delete the handler, whose lifetime stays with its real owner. For the same reason, a
// lock on a weak copy does not keep the handler alive.
SingleAdvertisementHandler::SingleAdvertisementHandler(std::shared_ptr<Api::IAdNetworkFactory> factory)
    : _self(this, [](SingleAdvertisementHandler*) {}) {
  if (!factory) throw Common::ArgumentNullError("factory");
  std::shared_ptr<Api::IAdNetwork> network = factory->GetService("default", std::vector<std::any>{});
  if (!network) throw Common::NullReferenceError("network");
  _bannerAd = network;
  _interstitialAd = network;
  _rewardedVideoAd = network;
  SubscribeBannerEvents();
  SubscribeInterstitialEvents();
  SubscribeRewardedVideoEvents();
  // typeid on a reference to a polymorphic object gives its concrete class, so the log names the
  // network the factory made rather than the interface.
  const Api::IAdNetwork& created = *network;
  platform::Log::Write("SingleAdvertisementHandler - network " + Common::TypeName::FullNameOf(typeid(created)));
}

SingleAdvertisementHandler::~SingleAdvertisementHandler() {
  _self.reset();
  UnSubscribeBannerEvents();
  UnSubscribeInterstitialEvents();
  UnSubscribeRewardedVideoEvents();
}

std::string SingleAdvertisementHandler::Identifier() const { return "Single"; }

void SingleAdvertisementHandler::ShowInterstitialAd(const NotificationCallback& onClosed,
                                                    const NotificationCallback& onFailed) {
  ShowInterstitialAd(std::string(), onClosed, onFailed);
}

void SingleAdvertisementHandler::ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                                                    const NotificationCallback& onFailed) {
  auto request = std::make_shared<InterstitialRequest>();
  request->onFailed = onFailed;
  request->owner = _self;
  request->network = _interstitialAd;
  request->tag = tag;
  request->fetchFailed = &_interstitialAd->OnInterstitialAdFetchFailed();
  request->showFailed = &_interstitialAd->OnInterstitialAdShowFailed();
  request->onClosed = onClosed;
  request->hide = &_interstitialAd->OnInterstitialAdHide();

  // All listeners are in place before the show call below, because a network that fails or closes
  // inside that call would otherwise leave the caller without an answer.
  request->fetchFailed->Subscribe(MessageCallback::Bind<&InterstitialRequest::FetchFailureListener>(request));
  request->showFailed->Subscribe(MessageCallback::Bind<&InterstitialRequest::ShowFailureListener>(request));
  request->hide->Subscribe(MessageCallback::Bind<&InterstitialRequest::CloseListener>(request));

  // A callback may release this handler from inside the network's call.
  const std::weak_ptr<SingleAdvertisementHandler> alive = _self;
  const auto network = _interstitialAd;
  // This branch leaves the retry counter as it is. Once five retries are used up, load failures of
  // untagged requests are reported but not retried until a tagged show sets the counter back to 0.
  if (tag.empty()) {
    network->ShowInterstitialAd();
    return;
  }
  network->ShowInterstitialAd(tag);
  // Runs after the show, so retries made inside that call are forgotten as well: a counter that
  // reached 3 during the call is 0 after it. The check uses the local weak copy because _self is
  // itself a member and may be gone with the handler.
  if (!alive.expired()) _interstitialFetchRetryCounter = 0;
}

void SingleAdvertisementHandler::ShowRewardedVideoAd(const NotificationCallback& onSucces,
                                                     const NotificationCallback& onClosed,
                                                     const NotificationCallback& onFailed) {
  ShowRewardedVideoAd(std::string(), onSucces, onClosed, onFailed);
}

void SingleAdvertisementHandler::ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& onSucces,
                                                     const NotificationCallback& onClosed,
                                                     const NotificationCallback& onFailed) {
  // Follows the interstitial version step by step, with one more listener for the reward.
  auto request = std::make_shared<RewardedVideoRequest>();
  request->onFailed = onFailed;
  request->owner = _self;
  request->network = _rewardedVideoAd;
  request->tag = tag;
  request->fetchFailed = &_rewardedVideoAd->OnRewardedVideoAdFetchFailed();
  request->showFailed = &_rewardedVideoAd->OnRewardedVideoAdShowFailed();
  request->onSucces = onSucces;
  request->resultComplete = &_rewardedVideoAd->OnRewardedVideoAdResultComplete();
  request->onClosed = onClosed;
  request->hide = &_rewardedVideoAd->OnRewardedVideoAdHide();

  request->fetchFailed->Subscribe(MessageCallback::Bind<&RewardedVideoRequest::FetchFailureListener>(request));
  request->showFailed->Subscribe(MessageCallback::Bind<&RewardedVideoRequest::ShowFailureListener>(request));
  request->resultComplete->Subscribe(MessageCallback::Bind<&RewardedVideoRequest::CompletionListener>(request));
  request->hide->Subscribe(MessageCallback::Bind<&RewardedVideoRequest::CloseListener>(request));

  const std::weak_ptr<SingleAdvertisementHandler> alive = _self;
  const auto network = _rewardedVideoAd;
  if (tag.empty()) {
    network->ShowRewardedVideoAds();
    return;
  }
  network->ShowRewardedVideoAds(tag);
  if (!alive.expired()) _rewardedVideoFetchRetryCounter = 0;
}

// Each network call below runs on a copy of the network pointer, so that the network
// outlives its own call when a callback releases the handler meanwhile.
void SingleAdvertisementHandler::ShowBannerAd() { std::shared_ptr(_bannerAd)->ShowBannerAd(); }
void SingleAdvertisementHandler::HideBannerAd() { std::shared_ptr(_bannerAd)->HideBannerAd(); }
void SingleAdvertisementHandler::PreloadInterstitialAd() { PreloadInterstitialAd(std::string()); }
void SingleAdvertisementHandler::PreloadRewardedVideoAd() { PreloadRewardedVideoAd(std::string()); }

// Also called by the request listeners, which pass their own tag, so a retry or the load after a
// close is for the same placement the request asked for.
void SingleAdvertisementHandler::PreloadInterstitialAd(const std::string& tag) {
  const auto network = _interstitialAd;
  if (tag.empty()) network->PreloadInterstitialAd();
  else network->PreloadInterstitialAd(tag);
}

void SingleAdvertisementHandler::PreloadRewardedVideoAd(const std::string& tag) {
  const auto network = _rewardedVideoAd;
  if (tag.empty()) network->PreloadRewardedVideoAd();
  else network->PreloadRewardedVideoAd(tag);
}

void SingleAdvertisementHandler::Forward(MessageEventSource& source, MessageEvent SingleAdvertisementHandler::*target) {
  // _bannerAd stands for the network in every record, also for interstitial and rewarded video
  // events: the three members share ownership of one object, so a weak copy of it expires only
  // when the network's last owner is gone. The constructor must therefore set it before the first
  // call here.
  auto record = std::make_shared<Forwarding>(Forwarding{_self, target, &source, _bannerAd});
  source.Subscribe(MessageCallback::Bind<&Forwarding::Listener>(record));
}

void SingleAdvertisementHandler::SubscribeBannerEvents() {
  Forward(_bannerAd->OnBannerAdError(), &SingleAdvertisementHandler::_onBannerAdError);
  Forward(_bannerAd->OnBannerAdLoaded(), &SingleAdvertisementHandler::_onBannerAdLoaded);
}

void SingleAdvertisementHandler::SubscribeInterstitialEvents() {
  Forward(_interstitialAd->OnInterstitialAdAvailable(), &SingleAdvertisementHandler::_onInterstitialAdAvailable);
  Forward(_interstitialAd->OnInterstitialAdFetchFailed(), &SingleAdvertisementHandler::_onInterstitialAdFetchFailed);
  Forward(_interstitialAd->OnInterstitialAdHide(), &SingleAdvertisementHandler::_onInterstitialAdHide);
  Forward(_interstitialAd->OnInterstitialAdShow(), &SingleAdvertisementHandler::_onInterstitialAdShow);
  Forward(_interstitialAd->OnInterstitialAdShowFailed(), &SingleAdvertisementHandler::_onInterstitialAdShowFailed);
  // Comes after the forwards, so an event raised inside this call is passed on. The handler has no
  // show request yet during construction, so a failure of this first load is not retried.
  _interstitialAd->PreloadInterstitialAd();
}

void SingleAdvertisementHandler::SubscribeRewardedVideoEvents() {
  Forward(_rewardedVideoAd->OnRewardedVideoAdAvailable(), &SingleAdvertisementHandler::_onRewardedVideoAdAvailable);
  Forward(_rewardedVideoAd->OnRewardedVideoAdFetchFailed(), &SingleAdvertisementHandler::_onRewardedVideoAdFetchFailed);
  Forward(_rewardedVideoAd->OnRewardedVideoAdHide(), &SingleAdvertisementHandler::_onRewardedVideoAdHide);
  Forward(_rewardedVideoAd->OnRewardedVideoAdResultComplete(),
          &SingleAdvertisementHandler::_onRewardedVideoAdResultComplete);
  Forward(_rewardedVideoAd->OnRewardedVideoAdShow(), &SingleAdvertisementHandler::_onRewardedVideoAdShow);
  Forward(_rewardedVideoAd->OnRewardedVideoAdShowFailed(), &SingleAdvertisementHandler::_onRewardedVideoAdShowFailed);
  _rewardedVideoAd->PreloadRewardedVideoAd();
}

// Empties the handler's own banner events, dropping their outside subscribers. The Forwarding
// records stay subscribed to the network; once the destructor has cut the link, they raise nothing
// and remove themselves at the next event.
void SingleAdvertisementHandler::UnSubscribeBannerEvents() {
  _onBannerAdLoaded.Clear();
  _onBannerAdError.Clear();
}

// Touches only the handler's events, so a request still open on a shared network keeps its
// listeners and can answer its caller after the handler is gone; it just neither retries nor
// preloads.
void SingleAdvertisementHandler::UnSubscribeInterstitialEvents() {
  _onInterstitialAdAvailable.Clear();
  _onInterstitialAdShow.Clear();
  _onInterstitialAdHide.Clear();
  _onInterstitialAdShowFailed.Clear();
  _onInterstitialAdFetchFailed.Clear();
}

void SingleAdvertisementHandler::UnSubscribeRewardedVideoEvents() {
  _onRewardedVideoAdAvailable.Clear();
  _onRewardedVideoAdShow.Clear();
  _onRewardedVideoAdHide.Clear();
  _onRewardedVideoAdShowFailed.Clear();
  _onRewardedVideoAdFetchFailed.Clear();
  _onRewardedVideoAdResultComplete.Clear();
}

}  // namespace Oskavel::Ads::Impl
