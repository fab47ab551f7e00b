#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/media/AnimationEvent.h"
#include "platform/media/AnimationTrack.h"

namespace platform {

// A clip as data: keyframed tracks and events over `length` seconds. The format is
// described in docs/animation-format.md; files live at assets/animations/<name>.json,
// and animators may carry clips of their own in their "clips" field.
class AnimationClip {
 public:
  using SpriteLookup = std::function<Sprite(const std::string& name)>;

  // Reads a clip; throws FieldError naming the part that is wrong ("tracks[1].keys[0]:
  // ..."). `findSprite` turns sprite names into sprites and throws for unknown names.
  static AnimationClip FromJson(const Json& j, const SpriteLookup& findSprite, std::string name = {});
  Json ToJson() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  double Length() const { return length_; }
  const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
  // In time order (events at the same time keep their written order).
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Building in code. A track needs one value per key time, times not going backwards
  // (else FieldError).
  void SetLength(double seconds) {
    length_ = seconds;
    lengthGiven_ = true;
  }
  void AddTrack(AnimationTrack track);
  void AddEvent(AnimationEvent event);

 private:
  std::string name_;
  double length_ = 0;
  bool lengthGiven_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace platform
