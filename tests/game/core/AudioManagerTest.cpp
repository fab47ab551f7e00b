// The run's one sound player, reached the way scenes reach it: through a scene's
// SettingsManager.
#include "game/core/AudioManager.h"

#include <gtest/gtest.h>

#include "game/core/SettingsManager.h"
#include "platform/media/AudioSource.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

// Starts each test in the Sewing scene. Cues() is the scene's component through which most calls
// are made, and Player() is the sound player whose sources are then inspected.
class AudioManagerTest : public testing_support::SewingScene {
 protected:
  void SetUp() override {
    SewingScene::SetUp();
    ASSERT_TRUE(Play("start Sewing\nwait 0.6\n"));
  }
  static AudioManager& Player() { return Get<AudioManager>("SoundPlayer"); }
  static SettingsManager& Cues() { return Get<SettingsManager>("Canvas/SettingsPanel"); }
};

TEST_F(AudioManagerTest, AScenesOwnCopyOfThePlayerGivesWayToTheFirst) {
  auto players = platform::SceneObject::FindGameObjectsWithTag("Player");
  ASSERT_EQ(players.size(), 1u);
  AudioManager* first = players[0].GetComponent<AudioManager>();
  // Loading the scene a second time brings a second copy of the player. Finding one tagged object
  // is not enough, as it could be the new one, so the pointer is compared with the one from the
  // first load.
  ASSERT_TRUE(Play("start Sewing\nwait 0.1\n"));
  players = platform::SceneObject::FindGameObjectsWithTag("Player");
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].GetComponent<AudioManager>(), first);
}

TEST_F(AudioManagerTest, ChangingToTheTrackThatPlaysDoesNotRestartIt) {
  // The level asks for the second tune shortly after it starts.
  ASSERT_EQ(Player().curBGMId, 1);
  auto& music = *Player().bgmSrc;
  ASSERT_EQ(music.clip.Name(), "music_1");
  ASSERT_TRUE(Play("wait 0.5\n"));
  double before = music.Time();
  // The track must be well under way here, or a restart could not be told from normal play.
  ASSERT_GT(before, 0.4);
  Cues().ChangeBGM(1);
  ASSERT_TRUE(Play("frames 1\n"));
  EXPECT_GT(music.Time(), before);
  // A real change of track does start from the beginning: the position falls from over 0.4 to
  // under 0.1 seconds.
  Cues().ChangeBGM(0);
  ASSERT_TRUE(Play("frames 1\n"));
  EXPECT_EQ(Player().curBGMId, 0);
  EXPECT_EQ(music.clip.Name(), "music_0");
  EXPECT_LT(music.Time(), 0.1);
}

TEST_F(AudioManagerTest, StopSoundsSilencesClicksParticlesAndOneShotsOnly) {
  auto& p = Player();
  Cues().DropSnd();
  Cues().RevealSnd();
  Cues().FireSnd();
  Cues().LevelFinishSnd();
  Cues().BtnClickSnd();
  Cues().PlayParticleSnd(7);
  p.PlayParticle2Snd(0);
  Cues().PlayAtOnce(1);
  Cues().PlayAtOnce1(3);
  // Each source must be heard first, otherwise its silence after StopSounds would prove nothing.
  // The &* turns each reference field into a plain pointer so that they fit in one list.
  for (auto* s : {&*p.dropSrc, &*p.revealSrc, &*p.fireSrc, &*p.levelFinishSrc, &*p.btnClickSrc, &*p.particleSrc1,
                  &*p.particleSrc2, &*p.specialSrc1, &*p.specialSrc2})
    ASSERT_TRUE(s->IsPlaying()) << s->Object().Name();
  Cues().StopSounds();
  // The music joins this list without a cue of its own, because the scene already started it.
  for (auto* s : {&*p.bgmSrc, &*p.dropSrc, &*p.revealSrc, &*p.fireSrc, &*p.levelFinishSrc})
    EXPECT_TRUE(s->IsPlaying()) << s->Object().Name();
  for (auto* s : {&*p.btnClickSrc, &*p.particleSrc1, &*p.particleSrc2, &*p.specialSrc1, &*p.specialSrc2})
    EXPECT_FALSE(s->IsPlaying()) << s->Object().Name();
}

TEST_F(AudioManagerTest, ParticleCuesTakeTheirClipAndAClipIndexOutsideTheArraysIsSkipped) {
  auto& p = Player();
  Cues().PlayParticleSnd(7);
  EXPECT_EQ(p.particleSrc1->clip.Name(), "sfx_snip");
  p.PlayParticle2Snd(1);
  EXPECT_EQ(p.particleSrc2->clip.Name(), "sfx_steam");
  // The three bad indexes, 99, -1 and 7, must leave the earlier clip and the current track number
  // as they were.
  Cues().PlayParticleSnd(99);
  Cues().PlayAtOnce(-1);
  p.ChangeBGM(7);
  EXPECT_EQ(p.particleSrc1->clip.Name(), "sfx_snip");
  EXPECT_EQ(p.curBGMId, 1);
  EXPECT_TRUE(platform::Log::Contains("AudioManager: no clip 99 in particleClips"));
}

TEST_F(AudioManagerTest, ZeroReappliesASwitchWithoutFlippingIt) {
  // The result is the state after the call, where true means on and not muted. For the sounds, 1
  // flips on to off, 0 applies off again, and the next 1 flips back to on. For the music, 2 turns
  // it off, 0 keeps it off and 1 brings it back.
  auto& p = Player();
  EXPECT_FALSE(p.SoundControl(1));
  EXPECT_FALSE(p.SoundControl(0));
  EXPECT_TRUE(p.dropSrc->Mute());
  EXPECT_TRUE(p.SoundControl(1));
  EXPECT_FALSE(p.dropSrc->Mute());
  EXPECT_FALSE(p.BGMControl(2));
  EXPECT_TRUE(p.bgmSrc->Mute());
  EXPECT_FALSE(p.BGMControl(0));
  EXPECT_TRUE(p.BGMControl(1));
}

}  // namespace
