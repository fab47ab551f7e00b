#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class SettingsManager;

// The sound and sparkle of a step that a level shows as an object (a cutting or stitching
// animation, the wrinkles being ironed away). When the object is shown, `startOp` of the
// scene's SettingsManager plays (a looping cue that lasts while the step runs, until the
// level stops it); when the object itself is hidden, the loops stop (StopSounds), `doneOp`
// plays and `sparkle` bursts
// where the object stands. Empty names play nothing; an object hidden with its parent, or
// gone with its scene, has not finished a step and stays quiet.
class StepCues : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<StepCues>& t);
  void OnEnable() override;
  void OnDisable() override;

  platform::Ref<SettingsManager> settingMngr;
  std::string startOp;
  int startArg = 0;
  std::string doneOp;
  int doneArg = 0;
  platform::SceneObject sparkle;
};

}  // namespace game
