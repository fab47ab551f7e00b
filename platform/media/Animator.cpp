/*
 * Runs animation clips for one object: a state is chosen by name, its clip is found, and every
 * motion step moves the clip's time on. Advance works out how far time goes, including loops and
 * handovers; FireUpTo calls the events passed on the way; Sample then writes the track values to
 * the targets. Both can run code of other components that starts another state or disables this
 * animator. Begin therefore raises generation_, and code that has called out compares it before
 * going on with the old clip.
 */
#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/AnimationClipCodec.h"
#include "platform/media/AnimationLibrary.h"
#include "platform/media/AnimatorStateCodec.h"
#include "platform/media/MotionSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

// Fixed steps add up to key and event times only within rounding.
constexpr double kTimeEpsilon = 1e-6;
// Beyond this many loops in one frame the rest are skipped whole, events and all.
constexpr int kMaxPassesPerStep = 1000;

// Mixes a sampled value into the current one. With current (1, 2, 3) and value (7, 8, 9), axes 1
// gives (1, 2, 9), axes 2 gives (7, 8, 3), and other counts take the whole value.
Vec3 Masked(const Vec3& current, const Vec3& value, int axes) {
  if (axes == 1) return {current.x, current.y, value.z};
  if (axes == 2) return {value.x, value.y, current.z};
  return value;
}

}  // namespace

// The operation Play is bound to PlayState, which takes just the name, since Play itself has three
// parameters.
void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("states", &Animator::states)
      .Field("defaultState", &Animator::defaultState)
      .Field("clips", &Animator::clips)
      .Field("speed", &Animator::speed)
      .ReadOnly("currentState", &Animator::CurrentStateName)
      .ReadOnly("isPlaying", &Animator::IsPlaying)
      .ReadOnly("normalizedTime", &Animator::NormalizedTime)
      .Op("Play", &Animator::PlayState);
}

void Animator::OnEnable() {
  MotionSystem::Of(Engine::Current()).Add(*this);
  // OnDisable leaves the clip, time and state alone, so their presence here means there is
  // something to resume.
  if (clip_ || !current_.name.empty()) return;  // resumes where it was
  std::string first = !defaultState.empty() ? defaultState : (states.empty() ? std::string() : states[0].name);
  if (!first.empty()) Play(first);
}

void Animator::OnDisable() {
  // The engine may already be gone at shutdown. Looking the service up directly, not through
  // MotionSystem::Of, avoids installing one just to sign out of it.
  Engine* e = Engine::CurrentOrNull();
  if (auto* m = e ? e->Service<MotionSystem>() : nullptr) m->Remove(*this);
}

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// Goes through the states without playing them: inline clips are preferred to the library, and
// each event's operation is looked for on this object's own components, not on its descendants.
void Animator::CollectUnansweredCalls(std::vector<std::string>& out) const {
  const SceneObject self = Object();
  auto answered = [&](const std::string& op) {
    for (Component* c : self.AllComponents())
      if (c->Type().FindOperation(op)) return true;
    return false;
  };
  for (const AnimatorState& state : states) {
    std::shared_ptr<const AnimationClip> clip;
    for (const auto& c : clips)
      if (c.Name() == state.clip) clip = std::make_shared<const AnimationClip>(c);
    if (!clip) {
      try {
        clip = AnimationLibrary::Of(Engine::Current()).Load(state.clip);
      } catch (const FieldError&) {
        continue;  // reported when the state plays
      }
    }
    if (!clip) continue;
    for (const AnimationEvent& e : clip->Events())
      if (!answered(e.op))
        out.push_back("Animator state '" + state.name + "': event '" + e.op +
                      "' names an operation that no component of the object has");
  }
}

// An inline clip is copied, so a state that is under way keeps its clip even if `clips` is edited.
std::shared_ptr<const AnimationClip> Animator::ClipOf(const AnimatorState& state) {
  for (const auto& c : clips)
    if (c.Name() == state.clip) return std::make_shared<const AnimationClip>(c);
  try {
    return AnimationLibrary::Of(Engine::Current()).Load(state.clip);
  } catch (const FieldError& e) {
    Log::Write("Animator on '" + Object().Path() + "': state '" + state.name + "' cannot play: " + e.what());
    return nullptr;
  }
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer != 0 && layer != -1) {
    Log::Write("Animator on '" + Object().Path() + "': there is only layer 0; Play(\"" + stateName + "\", " +
               std::to_string(layer) + ") ignored");
    return;
  }
  const AnimatorState* state = FindState(stateName);
  if (!state) {
    Log::Write("Animator on '" + Object().Path() + "': no state '" + stateName + "'; Play ignored");
    return;
  }
  // FindState points into `states`; the copy stays valid whatever happens to that vector.
  AnimatorState chosen = *state;
  auto clip = ClipOf(chosen);
  if (!clip) return;
  double n = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
  // A looping state wraps the fraction, so 2.25 starts at 0.25 and -0.25 at 0.75; otherwise it is
  // clamped, so 2.25 starts at the end. On a clip of 2 seconds, 0.25 becomes 0.5 seconds.
  n = chosen.loop ? n - std::floor(n) : std::clamp(n, 0.0, 1.0);
  double start = n * clip->Length();
  Begin(chosen, std::move(clip), start);
}

// Resets all playback state together but poses nothing; fresh_ leaves that to the next Advance.
// The clip must not be null.
void Animator::Begin(const AnimatorState& state, std::shared_ptr<const AnimationClip> clip, double startTime) {
  current_ = state;
  clip_ = std::move(clip);
  time_ = startTime;
  const auto& events = clip_->Events();
  // Events before the start are skipped for this pass, while one exactly at the start still fires.
  // This relies on events being in time order.
  auto first = std::find_if(events.begin(), events.end(),
                            [&](const AnimationEvent& e) { return e.time >= startTime - kTimeEpsilon; });
  nextEvent_ = static_cast<std::size_t>(first - events.begin());
  fresh_ = true;
  running_ = true;
  ++generation_;
  // One empty slot per track, because TargetOf indexes this list by track number.
  targets_.assign(clip_->Tracks().size(), SceneObject());
}

float Animator::NormalizedTime() const {
  if (!clip_) return 0;
  double len = clip_->Length();
  // A clip without length counts as finished.
  return len > 0 ? static_cast<float>(std::clamp(time_ / len, 0.0, 1.0)) : 1.0f;
}

void Animator::Advance(double dt) {
  if (!clip_ || !running_) return;
  // The first step ignores dt, so the starting pose is seen before time moves.
  if (fresh_) {
    fresh_ = false;
    if (FireUpTo(time_)) Sample(time_);
    return;
  }
  // A negative speed product stands still; clips do not run backwards.
  double remaining = std::max(0.0, dt * speed * current_.speed);
  int passes = 0;
  // The bound also ends chains of `next` states whose clips have no length, which would use up no
  // time and go round forever.
  for (int guard = 0; guard < 4 * kMaxPassesPerStep; ++guard) {
    const double len = clip_->Length();
    // Taken before any event fires, because FireUpTo moves time_. With length 1, time 0.8 and 0.5
    // to go, end is 1.3: this pass fires up to 1, and a looping clip carries 0.3 into the next.
    const double end = time_ + remaining;
    if (end < len - kTimeEpsilon) {
      // No Sample on this return: a newly started state poses itself in the next step, and a
      // frozen animator was already posed by FireUpTo.
      if (!FireUpTo(end)) return;
      time_ = end;
      break;
    }
    // This pass ends within the step.
    if (!FireUpTo(len)) return;
    remaining = std::max(0.0, end - len);
    if (current_.loop) {
      // nextEvent_ is not reset here, so the events of such a clip do not repeat on every step.
      if (len <= kTimeEpsilon) {  // a clip without length holds its pose
        time_ = len;
        break;
      }
      if (++passes > kMaxPassesPerStep) remaining = std::fmod(remaining, len);
      time_ = 0;
      nextEvent_ = 0;
      if (!FireUpTo(0)) return;
      continue;
    }
    time_ = len;
    const AnimatorState* next = current_.next.empty() ? nullptr : FindState(current_.next);
    if (!current_.next.empty() && !next)
      Warn("next:" + current_.name, "Animator on '" + Object().Path() + "': state '" + current_.name +
                                        "' goes on to '" + current_.next + "', which is not a state");
    std::shared_ptr<const AnimationClip> nextClip;
    if (next) {
      // Copied because `next` points into `states`, and the Sample below can wake components that
      // run their own code.
      AnimatorState chosen = *next;
      nextClip = ClipOf(chosen);
      if (nextClip) {
        Sample(len);  // the last pose of the ending clip, which the next may not cover
        Begin(chosen, std::move(nextClip), 0);
        // The new state uses the time left over in this step at once instead of waiting for a
        // first-pose step.
        fresh_ = false;
        if (!FireUpTo(0)) return;
        continue;
      }
    }
    // There is no next state, or it has no playable clip: time_ stays at the end and the last pose
    // is written below.
    running_ = false;
    break;
  }
  Sample(time_);
}

bool Animator::FireUpTo(double t) {
  auto clip = clip_;  // the events stay while their calls run, whatever those calls do
  const auto& events = clip->Events();
  const unsigned generation = generation_;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= t + kTimeEpsilon) {
    // The index moves on before the call, so an event that disables the animator is not fired
    // again on resuming.
    const AnimationEvent& e = events[nextEvent_++];
    // The called operation sees the event's own time, and a freeze stops exactly there.
    time_ = e.time;
    Object().SendMessage(e.op, e.arg);
    if (generation_ != generation) return false;  // the call started another state
    if (!IsActiveAndEnabled()) {                  // the call froze or removed this animator
      if (Alive()) Sample(time_);
      return false;
    }
  }
  return true;
}

// Logs once per key for the life of this component, so a problem met on every step does not flood
// the log.
void Animator::Warn(const std::string& key, const std::string& line) {
  if (warned_.insert(key).second) Log::Write(line);
}

// Finds a track's object and remembers it until the next Begin. A slot that tests false is looked
// up again on each sample, so a child added later is picked up.
SceneObject Animator::TargetOf(std::size_t track) {
  if (targets_[track]) return targets_[track];
  const std::string& path = clip_->Tracks()[track].path;
  SceneObject self = Object();
  SceneObject found = path.empty() ? self : self.FindChild(path);
  if (!found)
    Warn("path:" + clip_->Name() + ":" + path, "Animator on '" + self.Path() + "': clip '" + clip_->Name() +
                                                   "' animates '" + path + "', which is not below it");
  targets_[track] = found;
  return found;
}

void Animator::Sample(double t) {
  // Keeps the tracks alive if a woken component makes Begin replace clip_.
  auto clip = clip_;
  const auto& tracks = clip->Tracks();
  const unsigned generation = generation_;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Switching an object on wakes its components, which may start another state.
    if (generation_ != generation) return;
    const AnimationTrack& tr = tracks[i];
    SceneObject target = TargetOf(i);
    if (!target || tr.KeyCount() == 0) continue;
    Transform& x = target.GetTransform();
    switch (tr.property) {
      case AnimatedProperty::Position:
        x.SetLocalPosition(Masked(x.LocalPosition(), tr.VectorAt(t), tr.axes));
        break;
      case AnimatedProperty::Scale:
        x.SetLocalScale(Masked(x.LocalScale(), tr.VectorAt(t), tr.axes));
        break;
      case AnimatedProperty::Rotation:
        x.SetLocalEulerAngles(Masked(x.LocalEulerAngles(), tr.VectorAt(t), tr.axes));
        break;
      case AnimatedProperty::Alpha: {
        float a = tr.VectorAt(t).x;
        // Only the first component found is faded, and a CanvasGroup takes precedence over an
        // Image on the same object.
        if (auto* g = target.GetComponent<CanvasGroup>()) g->alpha = a;
        else if (auto* im = target.GetComponent<Image>()) im->color.a = a;
        else if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->color.a = a;
        else
          Warn("alpha:" + std::to_string(target.Id()), "Animator on '" + Object().Path() + "': '" + target.Path() +
                                                           "' has no CanvasGroup, Image or SpriteRenderer for clip '" +
                                                           clip->Name() + "' to fade");
        break;
      }
      case AnimatedProperty::Sprite: {
        const Sprite& s = tr.sprites[tr.StepAt(t)];
        if (auto* im = target.GetComponent<Image>()) im->sprite = s;
        else if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->sprite = s;
        else
          Warn("sprite:" + std::to_string(target.Id()), "Animator on '" + Object().Path() + "': '" + target.Path() +
                                                            "' has no Image or SpriteRenderer for clip '" +
                                                            clip->Name() + "' to change");
        break;
      }
      case AnimatedProperty::Active: {
        bool on = tr.flags[tr.StepAt(t)] != 0;
        // Set only on a change, since switching can run other components' code; the check at the
        // top of the loop then catches a new state.
        if (target.ActiveSelf() != on) target.SetActive(on);
        break;
      }
    }
  }
}

}  // namespace platform
