/*
 * Checks AudioSource through the cues it hands to a NullAudioBackend, which records them for the
 * tests to read. The fixture installs that backend in the engine, a test then drives a source and
 * advances game time, and the recorded cues are compared in order, often as short strings.
 * Expected times rest on frames of 1/60 s, so 15 frames are 0.25 s. The last test stands outside
 * the fixture and checks which backend an engine has when none was set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/media/NullAudioBackend.h"
#include "platform/reflect/ReadContext.h"
#include "platform/reflect/TypeRegistry.h"
#include "tests/support/TestEngine.h"

using platform::AudioBackend;
using platform::AudioCue;
using platform::AudioSource;
using platform::NullAudioBackend;
using platform::SceneObject;
using Kind = platform::AudioCue::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine and the fixture share this backend, so a test can read through `audio` what its
    // sources sent.
    engine->SetService<AudioBackend>(audio);
    click = engine->Assets().AddClip("click", 0.5);
    music = engine->Assets().AddClip("music", 3.0);
    pop = engine->Assets().AddClip("pop", 0.25);
  }
  AudioSource* Source(const std::string& name, const platform::AudioClip& clip, bool loop = false) {
    SceneObject o = SceneObject::Create(name);
    auto* s = o.AddComponent<AudioSource>();
    // Switched off before the clip is assigned, so the first cue in a test comes from its own
    // call. The returned pointer stays usable after the local handle `o` is gone.
    s->playOnAwake = false;
    s->clip = clip;
    s->loop = loop;
    return s;
  }
  std::vector<std::string> Cues() const {
    // Indexed by the integer value of Kind, so the order here must follow the enum; a new kind
    // needs a name at its place or the lookup runs past the array.
    static const char* names[] = {"play", "one-shot", "stop", "mute", "unmute"};
    std::vector<std::string> out;
    for (const auto& c : audio->Cues())
      out.push_back(std::string(names[static_cast<int>(c.kind)]) + " " + c.clip +
                    (c.muted && (c.kind == Kind::Play || c.kind == Kind::OneShot) ? " (muted)" : ""));
    return out;
  }
  testing_support::TestEngine engine;
  std::shared_ptr<NullAudioBackend> audio = std::make_shared<NullAudioBackend>();
  platform::AudioClip click, music, pop;
};

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningAndRestarts) {
  auto* s = Source("Click", click);
  s->Play();
  engine->RunFrames(15);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.25, 1e-9);
  // Played halfway through the clip: the running sound is stopped first, which gives the extra
  // stop cue, and the time goes back to 0.
  s->Play();
  EXPECT_EQ(Cues(), (std::vector<std::string>{"play click", "stop click", "play click"}));
  EXPECT_EQ(audio->Cues()[0].source, "Click");
  EXPECT_NEAR(s->Time(), 0, 1e-9);
  // The 0.5 s clip lasts 30 frames, so after 29 it still plays and one more ends it.
  engine->RunFrames(29);
  EXPECT_TRUE(s->IsPlaying());
  engine->RunFrames(1);  // the clip's length in game time after the restart
  EXPECT_FALSE(s->IsPlaying());
  s->Stop();  // nothing sounds any more: nothing to stop
  // The one stop counted is that of the restart; a clip that ran out by itself adds none.
  EXPECT_EQ(audio->Count(Kind::Stop), 1);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
  auto* s = Source("Music", music, true);
  s->Play();
  engine->RunSeconds(10);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 1.0, 1e-6);  // 10 s into a 3 s loop
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Cues(), (std::vector<std::string>{"play music", "stop music"}));
}

TEST_F(AudioSourceTest, AMutedSourceStaysSilentButStillPlays) {
  auto* s = Source("Effects", click);
  s->SetMute(true);
  s->Play();
  s->PlayOneShot(pop);
  EXPECT_TRUE(s->IsPlaying());
  // 18 frames are 0.3 s: past the 0.25 s of pop, short of the 0.5 s of click. That is why unmuting
  // yields a cue for click alone.
  engine->RunFrames(18);
  EXPECT_NEAR(s->Time(), 0.3, 1e-9);
  EXPECT_EQ(audio->CountAudible(Kind::Play) + audio->CountAudible(Kind::OneShot), 0);
  s->SetMute(false);  // heard from where the clip has got to; the finished one-shot stays over
  s->Play();
  EXPECT_EQ(Cues(), (std::vector<std::string>{"play click (muted)", "one-shot pop (muted)", "unmute click",
                                              "stop click", "play click"}));
  // Of the two plays of click, the first was muted and does not count as audible.
  EXPECT_EQ(audio->CountAudible(Kind::Play, "click"), 1);
}

TEST_F(AudioSourceTest, OneShotsSoundOnTopOfTheClipAndLeaveItAlone) {
  auto* s = Source("Player", music, true);
  s->SetVolume(0.8f);
  s->Play();
  s->PlayOneShot(click, 0.5f);
  engine->RunFrames(6);
  s->PlayOneShot(click);
  EXPECT_EQ(Cues(), (std::vector<std::string>{"play music", "one-shot click", "one-shot click"}));
  // A one-shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4. Without one it sounds
  // at the source's 0.8.
  EXPECT_FLOAT_EQ(audio->Cues()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(audio->Cues()[2].volume, 0.8f);
  EXPECT_EQ(s->clip, music);
  // Now at frame 33. The first click ended at frame 30 and the second, begun at frame 6, lasts
  // until 36, so Stop reports one click and the music.
  engine->RunFrames(27);  // the first one-shot is over, the second still sounds
  s->Stop();
  EXPECT_EQ(audio->Count(Kind::Stop, "music"), 1);
  EXPECT_EQ(audio->Count(Kind::Stop, "click"), 1);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlaying) {
  auto* s = Source("Special", {});
  s->PlayOneShot(pop);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0);  // no clip of its own plays
  // 15 frames are exactly the 0.25 s of pop.
  engine->RunFrames(15);
  EXPECT_FALSE(s->IsPlaying());
  s->Play();  // without a clip: nothing
  EXPECT_EQ(audio->Count(Kind::Play), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSceneAndSwitchingOffStops) {
  engine.WriteScene("Sound", R"({ "objects": [
    { "name": "Music", "components": [ {"type": "AudioSource", "clip": "music", "loop": true, "volume": 0.5} ] },
    { "name": "Drop", "components": [
      {"type": "AudioSource", "clip": "click", "playOnAwake": false, "mute": true} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Sound"));
  // Music leaves playOnAwake at its default and starts on load; Drop sets it to false and adds no
  // cue.
  EXPECT_EQ(Cues(), std::vector<std::string>{"play music"});
  EXPECT_FLOAT_EQ(audio->Cues()[0].volume, 0.5f);
  auto* drop = SceneObject::Find("Drop").GetComponent<AudioSource>();
  EXPECT_TRUE(drop->Mute());
  drop->Play();
  EXPECT_TRUE(audio->Cues().back().muted);
  SceneObject musicObject = SceneObject::Find("Music");
  musicObject.SetActive(false);
  EXPECT_EQ(audio->Cues().back().kind, Kind::Stop);
  EXPECT_EQ(audio->Cues().back().clip, "music");
  // Counted after the stop cue, so that a further cue from the refused Play would show.
  auto cues = audio->Cues().size();
  auto mark = platform::Log::Mark();
  musicObject.GetComponent<AudioSource>()->Play();  // a source that is off plays nothing
  EXPECT_EQ(audio->Cues().size(), cues);
  EXPECT_EQ(platform::Log::LinesSince(mark),
            std::vector<std::string>{"AudioSource on 'Music' is disabled; 'music' is not played"});
}

TEST_F(AudioSourceTest, MuteSetByNameReachesWhatIsPlaying) {
  auto* s = Source("Music", music, true);
  s->Play();
  const auto* field = s->Type().FindField("mute");
  ASSERT_NE(field, nullptr);
  // Reading a field needs a context for object references; a bool has none, so an empty handle
  // will do.
  struct NoRefs : platform::ReadContext {
    SceneObject ResolveObject(const std::string&) override { return {}; }
  } ctx;
  field->read(*s, platform::Json(true), ctx);
  // The value came in through the reflected field and not through SetMute; the cue for the playing
  // sound is checked after a frame has run.
  engine->Step();
  EXPECT_EQ(Cues(), (std::vector<std::string>{"play music", "mute music"}));
}

TEST(AudioBackendTest, AnEngineWithoutABackEndGetsTheNullOne) {
  testing_support::TestEngine engine;
  auto* null = dynamic_cast<NullAudioBackend*>(&AudioBackend::Of(*engine));
  ASSERT_NE(null, nullptr);
  // Asking again must give the same object, not a new backend per call.
  EXPECT_EQ(&AudioBackend::Of(*engine), null);
}

}  // namespace
