/*
 * Parses animation clips from JSON text and checks their tracks, events, length and sampling, the
 * way back to JSON and the messages for faulty clips. The JSON tests go through Parse, which hands
 * FromJson the function FindSprite for turning sprite names into sprites, so no engine is needed.
 * The last test builds a track in code and passes it to AddTrack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/media/AnimationClip.h"
#include "platform/reflect/FieldError.h"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FieldError;
using platform::Json;
using platform::Sprite;
using platform::Vec3;

namespace {

// Knows two names and throws FieldError for others. The faulty-clip test expects this text behind
// the position that the parser puts in front of it.
Sprite FindSprite(const std::string& name) {
  if (name == "eye_open" || name == "eye_shut")
    return Sprite(std::make_shared<platform::SpriteAsset>(platform::SpriteAsset{name, 10, 10, 200.0f, {}}));
  throw FieldError("missing sprite '" + name + "'");
}

AnimationClip Parse(const std::string& text) { return AnimationClip::FromJson(Json::parse(text), FindSprite); }

TEST(AnimationClipTest, ReadsTracksEventsAndLength) {
  AnimationClip c = Parse(R"({
    "tracks": [
      {"property": "position", "keys": [[0, [0, 0]], [0.5, [4, 2]]]},
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"property": "sprite", "keys": [[0, "eye_open"], [0.9, "eye_shut"], [1.2, null]]},
      {"property": "active", "keys": [[0, true], [0.4, false]]}
    ],
    "events": [{"time": 0.7, "op": "Late", "arg": "x"}, {"time": 0.2, "op": "Early", "arg": 3},
               {"time": 0.7, "op": "Late2", "arg": 1.5}]
  })");
  // The sprite track ends last, at 1.2; the rotation ends at 1 and the last event is at 0.7.
  EXPECT_NEAR(c.Length(), 1.2, 1e-6);  // no "length": the last key or event
  ASSERT_EQ(c.Tracks().size(), 4u);
  // axes is the number of components in a key: 2 for [x, y], 1 for a rotation given as a single
  // angle.
  EXPECT_EQ(c.Tracks()[0].axes, 2);
  EXPECT_EQ(c.Tracks()[1].axes, 1);
  EXPECT_EQ(c.Tracks()[1].path, "Lid");
  // Halfway from 0 to 90 degrees; a single angle turns about z.
  EXPECT_EQ(c.Tracks()[1].VectorAt(0.5), Vec3(0, 0, 45));
  // StepAt gives the index of the last key at or before the time, without blending: 0.95 lies
  // after the key at 0.9 and gives 1, while 0.5 still gives 0.
  EXPECT_EQ(c.Tracks()[2].sprites[c.Tracks()[2].StepAt(0.95)].Name(), "eye_shut");
  EXPECT_EQ(c.Tracks()[2].sprites[c.Tracks()[2].StepAt(0.5)].Name(), "eye_open");
  ASSERT_EQ(c.Events().size(), 3u);
  EXPECT_EQ(c.Events()[0].op, "Early");  // time order; equal times keep their order
  // The argument keeps its JSON type, and std::get throws if the variant holds another one.
  EXPECT_EQ(std::get<int>(c.Events()[0].arg), 3);
  EXPECT_EQ(c.Events()[1].op, "Late");
  EXPECT_EQ(std::get<std::string>(c.Events()[1].arg), "x");
  EXPECT_EQ(std::get<float>(c.Events()[2].arg), 1.5f);
}

TEST(AnimationClipTest, TracksHoldTheirEndsAndInterpolateBetweenKeys) {
  AnimationClip c = Parse(R"({"length": 2, "tracks": [
    {"property": "scale", "keys": [[0.5, [1, 1, 1]], [1.5, [3, 2, 1]]]},
    {"property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
  // A given length wins over the last key, which is at 1.5.
  EXPECT_DOUBLE_EQ(c.Length(), 2);
  const auto& scale = c.Tracks()[0];
  // Time 0 lies before the first key and 2 after the last, so the end values hold. 1.0 is the
  // midpoint, where y has gone from 1 to 1.5 on its way to 2.
  EXPECT_EQ(scale.VectorAt(0), Vec3(1, 1, 1));
  EXPECT_EQ(scale.VectorAt(1.0), Vec3(2, 1.5f, 1));
  EXPECT_EQ(scale.VectorAt(2), Vec3(3, 2, 1));
  // Alpha is a single number and sits in x: a quarter of the way from 1 to 0 is 0.75.
  EXPECT_FLOAT_EQ(c.Tracks()[1].VectorAt(0.25).x, 0.75f);
}

TEST(AnimationClipTest, WritesWhatItReads) {
  const char* text = R"({"name": "blink", "length": 1.5, "tracks": [
      {"path": "Eye", "property": "position", "keys": [[0, [0, 1]], [1, [2, 3]]]},
      {"property": "rotation", "keys": [[0, [0, 10, 20]]]},
      {"property": "sprite", "keys": [[0, "eye_open"], [1, null]]},
      {"property": "active", "keys": [[0, false]]}],
    "events": [{"time": 0.5, "op": "Blink", "arg": 2}, {"time": 1, "op": "Done"}]})";
  AnimationClip first = Parse(text);
  AnimationClip second = AnimationClip::FromJson(first.ToJson(), FindSprite);
  // Compares two written forms rather than the source text, so the writer may lay things out
  // differently. The checks below catch what both forms could have lost alike.
  EXPECT_EQ(second.ToJson(), first.ToJson());
  EXPECT_EQ(second.Name(), "blink");
  EXPECT_EQ(second.Tracks()[0].axes, 2);
  EXPECT_EQ(second.Tracks()[1].VectorAt(0), Vec3(0, 10, 20));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(second.Events()[1].arg));
}

// message is only a part of the expected text, so a row can leave out the end of a long one.
struct BadClip {
  const char* json;
  const char* message;
};

TEST(AnimationClipTest, AFaultyClipSaysWhereAndWhat) {
  // Positions count from 0, so tracks[0].keys[1] is the second key of the first track. The row
  // with "key" has two faults, an unknown key and no "keys", and must report the unknown one.
  const BadClip cases[] = {
      {R"({"tracks": [{"property": "colour", "keys": [[0, 1]]}]})", "tracks[0]: unknown property 'colour'"},
      {R"({"tracks": [{"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]}]})",
       "tracks[0].keys[1]: key times must not go backwards"},
      {R"({"tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [1, 1, 1]]]}]})",
       "tracks[0].keys[1]: every key of a track needs the same number of components"},
      {R"({"tracks": [{"property": "rotation", "keys": [[0, [1, 2]]]}]})", "tracks[0].keys[0]: a rotation is"},
      {R"({"tracks": [{"property": "sprite", "keys": [[0, "nope"]]}]})", "tracks[0].keys[0]: missing sprite 'nope'"},
      {R"({"tracks": [{"property": "active", "keys": [[0, 1]]}]})",
       "tracks[0].keys[0]: an active key is true or false"},
      {R"({"tracks": [{"property": "alpha", "keys": []}]})", "tracks[0]: a track needs \"keys\""},
      {R"({"tracks": [{"property": "alpha", "keys": [[-1, 0]]}]})", "tracks[0].keys[0]: a time must be 0 or more"},
      {R"({"tracks": [{"property": "alpha", "key": [[0, 0]]}]})", "tracks[0]: unknown key 'key'"},
      {R"({"events": [{"time": 0.1}]})", "events[0]: an event needs \"op\""},
      {R"({"events": [{"time": 0.1, "op": "A", "arg": true}]})", "events[0]: \"arg\" is an int, a float or a string"},
      {R"({"length": "long"})", "length: a time must be a number"},
      {R"({"clips": []})", "unknown key 'clips'"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.json);
      // ADD_FAILURE does not end the test, so the other rows still run. An exception other than
      // FieldError is not caught here and fails the test.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(AnimationClipTest, ATrackBuiltInCodeNeedsAValuePerKey) {
  AnimationClip c;
  platform::AnimationTrack t;
  t.property = AnimatedProperty::Sprite;
  t.times = {0, 1};
  t.sprites = {FindSprite("eye_open")};
  // Two times but one sprite: StepAt could return index 1, for which sprites has no entry, so
  // AddTrack refuses the track.
  EXPECT_THROW(c.AddTrack(t), FieldError);
  t.sprites.push_back(FindSprite("eye_shut"));
  c.AddTrack(t);
  EXPECT_EQ(c.Length(), 1);
}

}  // namespace
