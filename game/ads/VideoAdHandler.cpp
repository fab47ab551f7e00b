#include "game/ads/VideoAdHandler.h"

#include <memory>
#include <utility>

#include "game/ads/Vesk_MediationHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/RewardedVideoAd.h"

namespace game {

using platform::Log;
using platform::ads::AdReward;
using platform::ads::RewardedVideoAd;

platform::Ref<VideoAdHandler> VideoAdHandler::Instance;
VideoAdHandler::Callback VideoAdHandler::callBack;
VideoAdHandler::Callback VideoAdHandler::failedCallback;
VideoAdHandler::Callback VideoAdHandler::startCallback;

void VideoAdHandler::Reflect(platform::TypeBuilder<VideoAdHandler>& t) {
  t.ReadOnly("IsRewardedVideoAvailable", &VideoAdHandler::IsRewardedVideoAvailable)
      .ReadOnly("IsListening", &VideoAdHandler::IsListening)
      .Op("OnStartCallback", &VideoAdHandler::OnStartCallback)
      .Op("OnVideoFailed", &VideoAdHandler::OnVideoFailed);
}

VideoAdHandler::VideoAdHandler() = default;
VideoAdHandler::~VideoAdHandler() = default;

void VideoAdHandler::Awake() {
  if (VideoAdHandler* live = Instance.Get(); live && live != this) {
    // One gateway per run: the first keeps its listeners and callbacks.
    duplicate_ = true;
    Object().SetActive(false);
    platform::SceneObject::Destroy(Object());
    return;
  }
  Instance = this;
  platform::SceneObject::DontDestroyOnLoad(Object());
  // Taken here, on the main thread: listeners must not ask for the current engine.
  mainThread_ = &platform::Engine::Current().MainThread();
}

void VideoAdHandler::OnDestroy() {
  if (duplicate_) return;
  // The shared video outlives every scene: it must not call into a gone gateway.
  Detach();
  if (!Instance || Instance.Get() == this) Instance.Reset();
}

bool VideoAdHandler::IsRewardedVideoAvailable() const {
  Vesk_MediationHandler* h = Vesk_MediationHandler::Instance.Get();
  return h && h->rewardBasedVideo && h->rewardBasedVideo->IsLoaded();
}

void VideoAdHandler::RequestVideo() {
  if (Vesk_MediationHandler* h = Vesk_MediationHandler::Instance.Get()) {
    h->RequestRewardBasedVideo();
    return;
  }
  // Without a handler there is nobody to ask; the scene order is wrong.
  Log::Write("VideoAdHandler: no Vesk_MediationHandler in this run; no video requested");
}

void VideoAdHandler::ShowRewardVideo(Callback cb) {
  if (!IsRewardedVideoAvailable()) {
    RequestVideo();
    return;
  }
  ShowRewardVideo(std::move(cb), nullptr, nullptr);
}

void VideoAdHandler::ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart) {
  if (!IsRewardedVideoAvailable()) {
    RequestVideo();
    return;
  }
  Vesk_MediationHandler& h = *Vesk_MediationHandler::Instance;
  callBack = std::move(onComplete);
  failedCallback = std::move(onFail);
  Attach(*h.rewardBasedVideo);
  h.ShowRewardBasedVideo();
  if (onStart) startCallback = std::move(onStart);
}

void VideoAdHandler::Attach(RewardedVideoAd& video) {
  // A showing the network refused leaves its pair attached: replace it, never add one.
  Detach();
  if (!mainThread_) return;
  const std::uint64_t serial = ++showing_;
  platform::MainThreadQueue* queue = mainThread_;
  std::weak_ptr<platform::Component> weak = weak_from_this();
  // On the network's thread: hand over and return. The work runs only while this
  // showing's listeners are still attached (a reward after the close is not delivered).
  auto relay = [queue, weak, serial](void (VideoAdHandler::*work)()) {
    return [queue, weak, serial, work] {
      queue->Post([weak, serial, work] {
        auto self = std::static_pointer_cast<VideoAdHandler>(weak.lock());
        if (!self || !self->Alive() || !self->listening_ || self->showing_ != serial) return;
        ((*self).*work)();
      });
    };
  };
  auto completed = relay(&VideoAdHandler::OnVideoCompleted);
  auto closed = relay(&VideoAdHandler::OnVideoClosed);
  video_ = &video;
  rewardedToken_ = video.OnAdRewarded().Add([completed](const AdReward&) { completed(); });
  closedToken_ = video.OnAdClosed().Add([closed] { closed(); });
  listening_ = true;
}

void VideoAdHandler::Detach() {
  if (!listening_) return;
  video_->OnAdRewarded().Remove(rewardedToken_);
  video_->OnAdClosed().Remove(closedToken_);
  rewardedToken_ = closedToken_ = 0;
  video_ = nullptr;
  listening_ = false;
}

void VideoAdHandler::OnVideoCompleted() {
  // Taken out first: the callback may start the next showing.
  Callback cb = std::move(callBack);
  callBack = nullptr;
  failedCallback = nullptr;
  startCallback = nullptr;
  if (cb) cb();
}

void VideoAdHandler::OnVideoClosed() {
  Detach();
  RequestVideo();
  Log::Write("VideAdhandler: -OnVideoCompleted");
}

void VideoAdHandler::OnStartCallback(std::string) {
  Callback cb = std::move(startCallback);
  startCallback = nullptr;
  if (cb) cb();
}

void VideoAdHandler::OnVideoFailed(std::string) {
  Callback cb = std::move(failedCallback);
  callBack = nullptr;
  failedCallback = nullptr;
  startCallback = nullptr;
  if (cb) cb();
}

}  // namespace game
