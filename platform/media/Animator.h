#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/media/AnimationClip.h"
#include "platform/media/AnimatorState.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Plays clips on its object and the object's descendants, one state at a time (layer 0).
//
// Enabling plays the default state (or the first) unless a state is already under way;
// disabling freezes the animation where it stands and enabling again resumes it. A state
// that is asked to play shows its first pose (and fires events at its start) in the next
// motion step and moves on from the step after, in game time. Each event fires once per
// pass, in time order, even when one frame passes over several; a looping clip fires
// them again on every loop. A clip that does not loop stops on its last pose, or hands
// over to its state's `next`.
class Animator : public Component {
 public:
  static void Reflect(TypeBuilder<Animator>& t);
  void OnEnable() override;
  void OnDisable() override;
  // Animation events whose operation no component of this object has.
  void CollectUnansweredCalls(std::vector<std::string>& out) const override;

  // normalizedTime: where to begin, as a fraction of the clip. An unknown state (or one
  // whose clip cannot be found) logs one line and changes nothing. Layer 0 (or -1) only.
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
  void PlayState(std::string stateName) { Play(stateName); }
  // The current state's name: "" before any has played.
  const std::string& CurrentStateName() const { return current_.name; }
  bool IsInState(const std::string& stateName) const { return current_.name == stateName; }
  // A state runs: it has not reached the end of a clip that does not loop.
  bool IsPlaying() const { return clip_ != nullptr && running_; }
  // Position in the current pass of the clip, 0 to 1.
  float NormalizedTime() const;
  double Time() const { return time_; }
  const AnimationClip* CurrentClip() const { return clip_.get(); }
  bool HasState(const std::string& stateName) const { return FindState(stateName) != nullptr; }

  // The motion step (MotionSystem).
  void Advance(double dt);

  std::vector<AnimatorState> states;
  std::string defaultState;
  std::vector<AnimationClip> clips;
  float speed = 1;

 private:
  const AnimatorState* FindState(const std::string& name) const;
  // The clip of a state, or null after logging why there is none.
  std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state);
  void Begin(const AnimatorState& state, std::shared_ptr<const AnimationClip> clip, double startTime);
  // Fires the events of this pass up to time t; false when one of them stopped this
  // animator or started another state.
  bool FireUpTo(double t);
  void Sample(double t);
  SceneObject TargetOf(std::size_t track);
  void Warn(const std::string& key, const std::string& line);

  AnimatorState current_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  std::size_t nextEvent_ = 0;
  bool fresh_ = false;  // shows the first pose before it moves
  bool running_ = false;
  unsigned generation_ = 0;
  std::vector<SceneObject> targets_;
  std::set<std::string> warned_;
};

}  // namespace platform
