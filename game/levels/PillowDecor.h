#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class ScreenCapture;
class ParticleSystem;
struct CaptureResult;
}  // namespace platform

namespace game {

class SettingsManager;

// The decorating level: props are dragged from two lists onto the pillow of the chosen
// pattern, each drop near it leaving a copy there. Done stores the design for later
// levels and brings up the camera, which saves the screen to the pictures folder.
// A runner wearing the picked prop follows the finger; the props in the lists never move.
class PillowDecor : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<PillowDecor>& t);
  void Start() override;
  void Update() override;

  void selectPanel3Pros(int n);
  void beginDrag(platform::SceneObject obj);
  void onDrag();
  void EndDrag();
  void FromDone();
  void MyCapture();
  void ResetCapture();
  // Ends a miss's glide home: the runner rests hidden at Pos.
  void RunnerHome();

  // A drop closer than this (world units) to the pillow leaves a copy on it.
  static constexpr float kDropDistance = 6;
  // The design record holds this many props.
  static constexpr int kMaxProps = 100;
  // The runner and the copies show props this much larger than the lists (per cent).
  static constexpr float kCopyRatio = 120;
  static constexpr float kResetDelay = 0.3f;
  // A missed prop glides home this long (the runner's move back).
  static constexpr float kGlideTime = 0.3f;
  static constexpr int kShutterClip = 11;

  platform::Ref<platform::ScreenCapture> captureMngr;
  platform::Ref<SettingsManager> settingMngr;
  platform::SceneObject Pillow, Panel2, Panel3, DoneBtn, RunObj, ObjParent, camBtn;
  std::vector<platform::SceneObject> Btns, nextBtn;
  std::vector<platform::Sprite> pillowSprs;
  // What tells the player the picture was taken: a white flash (animator "Flash") and a
  // thumbnail that flies to a corner (animator "Fly", a PhotoThumbnail inside).
  platform::SceneObject flash, thumbnail;
  // The hint hand (animator states "Hint" and "Off"): shown again after hintDelay seconds
  // without a drag while the pillow is being decorated.
  platform::SceneObject hint;
  // Sparkles where a prop lands.
  platform::Ref<platform::ParticleSystem> sparkle;
  float hintDelay = 4;

  int pillowId = 1;
  int Count = 0;
  platform::Vec3 Pos;
  bool isFinished = false;
  float idleTime = 0;

 private:
  // The next button of the current mode, or none for another mode.
  platform::SceneObject ModeNextButton() const;
  void Play(const platform::SceneObject& obj, const std::string& state) const;
  void Captured(const platform::CaptureResult& result);
  bool gliding_ = false;
  platform::Vec3 from_;  // where the dragged prop sits in its list
};

}  // namespace game
