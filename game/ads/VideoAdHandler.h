#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class MainThreadQueue;
namespace ads {
class RewardedVideoAd;
}  // namespace ads
}  // namespace platform

namespace game {

// The one place through which screens ask for a rewarded video: whether one is ready,
// and to show it and call back once the player has earned the reward. It comes with the
// first scene that holds it, survives every later load and is reached through Instance;
// a copy that a later scene brings removes itself.
//
// It listens to the mediation handler's shared video only while one showing lasts: the
// rewarded and closed listeners are added by ShowRewardVideo and removed when the video
// closes, and the next video is asked for at once. The network raises those events on
// its own thread; the listeners only post to the main thread, where the stored
// callbacks run (they touch scene objects).
class VideoAdHandler : public platform::Component {
 public:
  using Callback = std::function<void()>;

  static void Reflect(platform::TypeBuilder<VideoAdHandler>& t);
  VideoAdHandler();
  ~VideoAdHandler() override;

  void Awake() override;
  void OnDestroy() override;

  // The live gateway; empty before the first one wakes and once it is gone.
  static platform::Ref<VideoAdHandler> Instance;
  // Run-wide, like the gateway: the reward, failure and start callbacks of the caller.
  static Callback callBack;
  static Callback failedCallback;
  static Callback startCallback;

  // False without a mediation handler; otherwise whether its video is loaded.
  bool IsRewardedVideoAvailable() const;
  // Shows the video and calls cb on the reward; with none ready it only asks for one
  // (cb is never called for this request).
  void ShowRewardVideo(Callback cb);
  // Any of the three may be empty; an empty onStart keeps the earlier start callback.
  void ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart);

  // Listeners' work, on the main thread. The reward's data is not read.
  void OnVideoCompleted();
  void OnVideoClosed();
  // Called by name from outside; the text is not read.
  void OnStartCallback(std::string value);
  void OnVideoFailed(std::string name);

  // Whether the rewarded and closed listeners are attached (one showing lasts).
  bool IsListening() const { return listening_; }

 private:
  void Attach(platform::ads::RewardedVideoAd& video);
  void Detach();
  static void RequestVideo();

  platform::MainThreadQueue* mainThread_ = nullptr;
  platform::ads::RewardedVideoAd* video_ = nullptr;
  std::uint64_t rewardedToken_ = 0;
  std::uint64_t closedToken_ = 0;
  // Numbers the showings, so that work posted for an earlier one is dropped.
  std::uint64_t showing_ = 0;
  bool listening_ = false;
  bool duplicate_ = false;
};

}  // namespace game
