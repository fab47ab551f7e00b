/*
 * Turns JSON into an animation clip and back, and checks tracks that are built in code. FromJson()
 * reads through the helpers in the unnamed namespace, which throw FieldError with the place of the
 * fault, and stores the results through AddTrack() and AddEvent(), the same entry points code
 * uses. Those two keep times in order and stretch the length until one has been set. A track holds
 * its key times beside one parallel array of values: sprites, flags or, for the other properties,
 * vectors. ToJson() writes the same shapes that the readers accept.
 */
#include "platform/media/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/FieldError.h"

namespace platform {
namespace {

// These words are part of the file format, used by both ReadProperty() and ToJson(), so renaming
// one makes existing clips unreadable.
const char* PropertyName(AnimatedProperty p) {
  switch (p) {
    case AnimatedProperty::Position:
      return "position";
    case AnimatedProperty::Scale:
      return "scale";
    case AnimatedProperty::Rotation:
      return "rotation";
    case AnimatedProperty::Alpha:
      return "alpha";
    case AnimatedProperty::Sprite:
      return "sprite";
    case AnimatedProperty::Active:
      return "active";
  }
  return "?";
}

// Marked noreturn so that ReadProperty() can end in a call to it without returning a value. An
// empty `where` stands for the clip as a whole and adds no prefix.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw FieldError(where.empty() ? what : where + ": " + what);
}

// Refuses keys it does not know, so a misspelt optional key such as "evnts" is reported rather
// than silently ignored.
void CheckKeys(const Json& j, const std::set<std::string>& allowed, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object, found " + JsonKind(j));
  for (const auto& [k, v] : j.items())
    if (!allowed.count(k)) Fail(where, "unknown key '" + k + "'");
}

float ReadTime(const Json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "a time must be a number, found " + JsonKind(j));
  double t = j.get<double>();
  // The finite test is needed beside the comparison, because NaN < 0 is false and NaN would break
  // the ordering of keys.
  if (!std::isfinite(t) || t < 0) Fail(where, "a time must be 0 or more");
  return static_cast<float>(t);
}

float ReadNumber(const Json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "expected a number, found " + JsonKind(j));
  return j.get<float>();
}

// [x, y] or [x, y, z]; the count goes to `axes`.
Vec3 ReadVector(const Json& j, int& axes, const std::string& where) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(where, "expected [x, y] or [x, y, z], found " + JsonKind(j));
  Vec3 v;
  v.x = ReadNumber(j[0], where);
  v.y = ReadNumber(j[1], where);
  // With two components z keeps the default of Vec3, and `axes` remembers that it was not written.
  if (j.size() == 3) v.z = ReadNumber(j[2], where);
  axes = static_cast<int>(j.size());
  return v;
}

AnimatedProperty ReadProperty(const Json& j, const std::string& where) {
  if (!j.is_string()) Fail(where, "\"property\" must be a string, found " + JsonKind(j));
  auto s = j.get<std::string>();
  for (auto p : {AnimatedProperty::Position, AnimatedProperty::Scale, AnimatedProperty::Rotation,
                 AnimatedProperty::Alpha, AnimatedProperty::Sprite, AnimatedProperty::Active})
    if (s == PropertyName(p)) return p;
  Fail(where, "unknown property '" + s + "' (position, scale, rotation, alpha, sprite or active)");
}

// Fills `times` and the one value array that belongs to the property, one entry per key, so index
// i means the same key in both. The property is read before the keys because it decides what a
// value may look like.
AnimationTrack ReadTrack(const Json& j, const AnimationClip::SpriteLookup& findSprite, const std::string& where) {
  CheckKeys(j, {"path", "property", "keys"}, where);
  AnimationTrack track;
  if (j.contains("path")) {
    if (!j["path"].is_string()) Fail(where, "\"path\" must be a string, found " + JsonKind(j["path"]));
    track.path = j["path"].get<std::string>();
  }
  if (!j.contains("property")) Fail(where, "a track needs a \"property\"");
  track.property = ReadProperty(j["property"], where);
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    Fail(where, "a track needs \"keys\": a non-empty array of [time, value]");
  const Json& keys = j["keys"];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + ".keys[" + std::to_string(i) + "]";
    const Json& key = keys[i];
    if (!key.is_array() || key.size() != 2) Fail(at, "a key is [time, value]");
    float time = ReadTime(key[0], at);
    // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, the value runs towards
    // the second key and at 1 switches to the third.
    if (!track.times.empty() && time < track.times.back()) Fail(at, "key times must not go backwards");
    track.times.push_back(time);
    const Json& v = key[1];
    // Sprite and active keys leave this at 3, where it has no effect on how they are written.
    int axes = 3;
    switch (track.property) {
      case AnimatedProperty::Position:
      case AnimatedProperty::Scale:
        track.vectors.push_back(ReadVector(v, axes, at));
        break;
      case AnimatedProperty::Rotation:
        if (v.is_number()) {
          // A plain number is a turn about z, so it goes into z, and an axis count of 1 lets
          // ToJson() write it as a number again.
          track.vectors.push_back({0, 0, v.get<float>()});
          axes = 1;
        } else if (v.is_array() && v.size() == 3) {
          track.vectors.push_back(ReadVector(v, axes, at));
        } else {
          Fail(at, "a rotation is a number (degrees about z) or [x, y, z], found " + JsonKind(v));
        }
        break;
      case AnimatedProperty::Alpha:
        track.vectors.push_back({ReadNumber(v, at), 0, 0});
        axes = 1;
        break;
      case AnimatedProperty::Sprite:
        // Null is a valid key that shows no sprite. It still adds an entry, which keeps the
        // sprites in step with the times.
        if (v.is_null()) {
          track.sprites.emplace_back();
        } else if (v.is_string()) {
          // The lookup knows only the sprite's name, so its error is thrown again with the track
          // and key in front.
          try {
            track.sprites.push_back(findSprite(v.get<std::string>()));
          } catch (const FieldError& e) {
            Fail(at, e.what());
          }
        } else {
          Fail(at, "a sprite key names a sprite, found " + JsonKind(v));
        }
        break;
      case AnimatedProperty::Active:
        if (!v.is_boolean()) Fail(at, "an active key is true or false, found " + JsonKind(v));
        track.flags.push_back(v.get<bool>() ? 1 : 0);
        break;
    }
    // The count is stored once per track, so the first key sets it and later keys must match: [1,
    // 2] followed by [1, 2, 3] is refused. Otherwise ToJson() would drop or invent a component.
    if (i > 0 && axes != track.axes) Fail(at, "every key of a track needs the same number of components");
    track.axes = axes;
  }
  return track;
}

AnimationEvent ReadEvent(const Json& j, const std::string& where) {
  CheckKeys(j, {"time", "op", "arg"}, where);
  AnimationEvent e;
  if (!j.contains("time")) Fail(where, "an event needs a \"time\"");
  e.time = ReadTime(j["time"], where);
  if (!j.contains("op") || !j["op"].is_string() || j["op"].get<std::string>().empty())
    Fail(where, "an event needs \"op\": the name of the operation it calls");
  e.op = j["op"].get<std::string>();
  if (j.contains("arg")) {
    const Json& a = j["arg"];
    // The way the number is written picks the type: 2 is passed as an int and 2.0 as a float.
    if (a.is_number_integer() || a.is_number_unsigned()) e.arg = a.get<int>();
    else if (a.is_number_float()) e.arg = a.get<float>();
    else if (a.is_string()) e.arg = a.get<std::string>();
    else Fail(where, "\"arg\" is an int, a float or a string, found " + JsonKind(a));
  }
  return e;
}

// A count of 1 comes only from rotations given as a number, hence z. Alpha also has one component,
// but it sits in x and ToJson() writes it directly.
Json VectorJson(const Vec3& v, int axes) {
  if (axes == 1) return v.z;
  if (axes == 2) return Json::array({v.x, v.y});
  return Json::array({v.x, v.y, v.z});
}

}  // namespace

AnimationClip AnimationClip::FromJson(const Json& j, const SpriteLookup& findSprite, std::string name) {
  CheckKeys(j, {"name", "length", "tracks", "events"}, "");
  AnimationClip clip;
  clip.name_ = std::move(name);
  // A name inside the JSON wins over the one passed in.
  if (j.contains("name")) {
    if (!j["name"].is_string()) Fail("name", "expected a string, found " + JsonKind(j["name"]));
    clip.name_ = j["name"].get<std::string>();
  }
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) Fail("tracks", "expected an array, found " + JsonKind(j["tracks"]));
    for (std::size_t i = 0; i < j["tracks"].size(); ++i)
      clip.AddTrack(ReadTrack(j["tracks"][i], findSprite, "tracks[" + std::to_string(i) + "]"));
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) Fail("events", "expected an array, found " + JsonKind(j["events"]));
    for (std::size_t i = 0; i < j["events"].size(); ++i)
      clip.AddEvent(ReadEvent(j["events"][i], "events[" + std::to_string(i) + "]"));
  }
  // Read last so that it replaces the length gathered from tracks and events. With a last key at
  // 2.5 and an event at 3 the length is 3, but a written length of 2 makes it 2.
  if (j.contains("length")) {
    clip.length_ = ReadTime(j["length"], "length");
    clip.lengthGiven_ = true;
  }
  return clip;
}

// Repeats the order check of ReadTrack(), because tracks built in code arrive here without passing
// through it. A refused track leaves the clip unchanged.
void AnimationClip::AddTrack(AnimationTrack track) {
  std::size_t values = track.property == AnimatedProperty::Sprite   ? track.sprites.size()
                       : track.property == AnimatedProperty::Active ? track.flags.size()
                                                                    : track.vectors.size();
  // ToJson() and VectorAt() use an index into the times to reach the values, so a shorter value
  // array would be read past its end.
  if (values != track.times.size()) throw FieldError("a track needs one value for each key time");
  if (!std::is_sorted(track.times.begin(), track.times.end())) throw FieldError("key times must not go backwards");
  // Grows only, and stops once a length was given; later keys may then lie beyond the end of the
  // clip.
  if (!lengthGiven_ && !track.times.empty()) length_ = std::max(length_, static_cast<double>(track.times.back()));
  tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  if (!lengthGiven_) length_ = std::max(length_, static_cast<double>(event.time));
  // Finds the first event that is strictly later, so a new event lands behind those with the same
  // time: adding one at 1 to events at 1 and 2 puts it between them.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

Json AnimationClip::ToJson() const {
  Json j;
  if (!name_.empty()) j["name"] = name_;
  // Written even when it was only derived from the keys, so a clip read back has a given length
  // that no longer grows as tracks are added.
  j["length"] = length_;
  Json tracks = Json::array();
  for (const auto& t : tracks_) {
    Json tj;
    if (!t.path.empty()) tj["path"] = t.path;
    tj["property"] = PropertyName(t.property);
    Json keys = Json::array();
    for (std::size_t i = 0; i < t.times.size(); ++i) {
      Json v;
      switch (t.property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
        case AnimatedProperty::Rotation:
          v = VectorJson(t.vectors[i], t.axes);
          break;
        case AnimatedProperty::Alpha:
          v = t.vectors[i].x;
          break;
        case AnimatedProperty::Sprite:
          // An empty sprite becomes null, which ReadTrack() turns back into an empty sprite.
          v = t.sprites[i] ? Json(t.sprites[i].Name()) : Json();
          break;
        case AnimatedProperty::Active:
          v = t.flags[i] != 0;
          break;
      }
      keys.push_back(Json::array({t.times[i], v}));
    }
    tj["keys"] = std::move(keys);
    tracks.push_back(std::move(tj));
  }
  j["tracks"] = std::move(tracks);
  Json events = Json::array();
  for (const auto& e : events_) {
    Json ej{{"time", e.time}, {"op", e.op}};
    // At most one of these three matches. An event without an argument matches none and gets no
    // "arg" key, which ReadEvent() accepts.
    if (auto* i = std::get_if<int>(&e.arg)) ej["arg"] = *i;
    if (auto* f = std::get_if<float>(&e.arg)) ej["arg"] = *f;
    if (auto* s = std::get_if<std::string>(&e.arg)) ej["arg"] = *s;
    events.push_back(std::move(ej));
  }
  j["events"] = std::move(events);
  return j;
}

}  // namespace platform
