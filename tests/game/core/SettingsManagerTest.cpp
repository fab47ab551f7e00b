// The settings corner of a real scene: the gear, its panel and the two switches, and
// how the switches carry over into the next scene and are forgotten by a restart.
#include "game/core/SettingsManager.h"

#include <string>

#include <gtest/gtest.h>

#include "game/core/AudioManager.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

constexpr const char* kPanel = "Canvas/SettingsPanel";
constexpr const char* kBtns = "Canvas/SettingsPanel/SettingMask/SettingBtns";

class SettingsManagerTest : public testing_support::SewingScene {
 protected:
  static SettingsManager& Panel() { return Get<SettingsManager>(kPanel); }
  static AudioManager& Player() { return Get<AudioManager>("SoundPlayer"); }
  static std::string Switch(const char* name) { return SpriteOf(std::string(kBtns) + "/" + name); }
  // The ten effect sources, with bgmSrc left out on purpose. MutedEffects counts over this list,
  // so 10 means the whole list is muted and 0 means none of it is; a new effect source has to be
  // added here and the expected 10 raised.
  static std::vector<platform::AudioSource*> Effects() {
    auto& p = Player();
    return {&*p.btnClickSrc,    &*p.settingClickSrc, &*p.dropSrc,      &*p.revealSrc,   &*p.fireSrc,
            &*p.levelFinishSrc, &*p.particleSrc1,    &*p.particleSrc2, &*p.specialSrc1, &*p.specialSrc2};
  }
  static int MutedEffects() {
    int n = 0;
    for (auto* s : Effects()) n += s->Mute() ? 1 : 0;
    return n;
  }
  // Opens the panel from its closed state and waits 0.9 s for it to slide in before tapping the
  // switch. With the panel already open, tap the switch directly, since another tap on the gear
  // would close it.
  static std::string OpenAndTap(const char* name) {
    return std::string("tap Gear\nwait 0.9\ntap ") + kBtns + "/" + name + "\n";
  }
};

TEST_F(SettingsManagerTest, ASecondPressOfTheGearWhileThePanelMovesIsIgnored) {
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\ntap Gear\n"));
  EXPECT_TRUE(Panel().isSettingsOpen);
  EXPECT_TRUE(Active("SettingMask"));
  EXPECT_EQ(Get<platform::Animator>(kBtns).CurrentStateName(), "SettingsAnimIn");
  EXPECT_FALSE(Get<platform::Button>("Gear").interactable);
  // Opening turns the gear towards smaller z: ten frames at 5 degrees each make the difference
  // -50.
  float before = Obj("Gear").GetTransform().LocalEulerAngles().z;
  ASSERT_TRUE(Play("frames 10\n"));
  EXPECT_NEAR(Obj("Gear").GetTransform().LocalEulerAngles().z - before, -50, 1e-3) << "5 degrees a frame";

  // Still inside the opening movement. Had this tap counted, isSettingsOpen would be false and the
  // animator would be in SettingsAnimOut.
  ASSERT_TRUE(Play("wait 0.3\ntap Gear\n"));
  EXPECT_TRUE(Panel().isSettingsOpen);
  EXPECT_EQ(Get<platform::Animator>(kBtns).CurrentStateName(), "SettingsAnimIn");

  // By now the movement is over and the gear takes taps again, so the next one closes the panel.
  ASSERT_TRUE(Play("wait 0.4\n"));
  EXPECT_TRUE(Get<platform::Button>("Gear").interactable);
  EXPECT_FALSE(Panel().isRotating);
  ASSERT_TRUE(Play("tap Gear\n"));
  EXPECT_FALSE(Panel().isSettingsOpen);
  EXPECT_EQ(Get<platform::Animator>(kBtns).CurrentStateName(), "SettingsAnimOut");
  EXPECT_EQ(Panel().rotSpeed, 5.0f);
  // The mask has to outlast the closing animation, so it is still active right after the tap and
  // gone 0.85 s later.
  EXPECT_TRUE(Active("SettingMask"));
  ASSERT_TRUE(Play("wait 0.85\n"));
  EXPECT_FALSE(Active("SettingMask"));
}

TEST_F(SettingsManagerTest, MutedEffectsStayMutedInTheReloadedSceneAndTheMusicPlaysOn) {
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\n" + OpenAndTap("Sound")));
  EXPECT_EQ(Switch("Sound"), "ui_sound_off");
  EXPECT_EQ(MutedEffects(), 10);
  EXPECT_FALSE(Player().bgmSrc->Mute());

  // Starting the scene again builds a new panel, so the muted state must come from somewhere that
  // outlives the scene. The switch picture is looked at twice, at 0.2 s and at 0.35 s, on either
  // side of the moment it catches up.
  ASSERT_TRUE(Play("start Sewing\nwait 0.2\n"));
  EXPECT_EQ(Switch("Sound"), "ui_sound_on") << "the new panel shows its own picture until it finds the player";
  ASSERT_TRUE(Play("wait 0.15\n"));
  EXPECT_EQ(Switch("Sound"), "ui_sound_off");
  EXPECT_EQ(Switch("Music"), "ui_music_on");
  EXPECT_EQ(MutedEffects(), 10);
  EXPECT_FALSE(Player().bgmSrc->Mute());
  EXPECT_TRUE(Player().bgmSrc->IsPlaying());
  // A cue plays on a muted source: silent, whatever it is asked.
  ASSERT_TRUE(Play("tap Swatch0\n"));
  EXPECT_TRUE(Player().btnClickSrc->IsPlaying());
  EXPECT_TRUE(Player().btnClickSrc->Mute());
}

TEST_F(SettingsManagerTest, TheMusicSwitchLeavesTheEffectsAlone) {
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\n" + OpenAndTap("Music")));
  EXPECT_EQ(Switch("Music"), "ui_music_off");
  EXPECT_TRUE(Player().bgmSrc->Mute());
  EXPECT_EQ(MutedEffects(), 0);
  // The panel is still open from the first tap, so the switch is tapped without the gear.
  ASSERT_TRUE(Play(std::string("tap ") + kBtns + "/Music\n"));
  EXPECT_EQ(Switch("Music"), "ui_music_on");
  EXPECT_FALSE(Player().bgmSrc->Mute());
}

TEST_F(SettingsManagerTest, ARestartTurnsBothSwitchesOnAgain) {
  // Both switches are turned off first, so that the pictures and mutes read after the restart can
  // only be right if the restart cleared them.
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\n" + OpenAndTap("Sound") + "tap " + kBtns + "/Music\n"));
  ASSERT_EQ(MutedEffects(), 10);
  game.Restart();
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\n"));
  EXPECT_EQ(Switch("Sound"), "ui_sound_on");
  EXPECT_EQ(Switch("Music"), "ui_music_on");
  EXPECT_EQ(MutedEffects(), 0);
  EXPECT_FALSE(Player().bgmSrc->Mute());
}

}  // namespace

namespace {

class SettingsManagerSoundTest : public testing_support::SewingScene {};

TEST_F(SettingsManagerSoundTest, TheSoundPlayerIsFoundAsTheSceneStartsSoTheFirstTapIsHeard) {
  // Only 0.05 s in, far earlier than the 0.35 s at which the switch pictures are known to be
  // right.
  ASSERT_TRUE(Play("start Sewing\nwait 0.05\n"));
  auto& panel = Get<SettingsManager>("Canvas/SettingsPanel");
  EXPECT_EQ(panel.audioMngr.Get(), &Get<AudioManager>("SoundPlayer"));
}

TEST_F(SettingsManagerSoundTest, ALevelThatBringsItsOwnSoundPlayerCopyTalksToTheRunsPlayer) {
  ASSERT_TRUE(Play("start Boot\nwait 0.5\n"));
  // Kept across the scene change to compare addresses: the panel in the new scene must point at
  // this same player.
  AudioManager* first = &Get<AudioManager>("SoundPlayer");
  // The level's copy removes itself at the end of its first frame; the cues must not
  // have gone to it meanwhile.
  ASSERT_TRUE(Play("start Sewing\nframes 1\n"));
  EXPECT_EQ(Get<SettingsManager>("Canvas/SettingsPanel").audioMngr.Get(), first);
  ASSERT_TRUE(Play("wait 0.1\n"));
  EXPECT_EQ(Get<SettingsManager>("Canvas/SettingsPanel").audioMngr.Get(), first);
}

TEST_F(SettingsManagerSoundTest, MenusPlayTheMenuTuneAgainAfterALevel) {
  ASSERT_TRUE(Play("start Sewing\nwait 1\n"));
  ASSERT_EQ(Get<AudioManager>("SoundPlayer").curBGMId, 1);
  for (const char* menu : {"Home", "Characters", "Modes"}) {
    // Goes back to the level before each menu. Otherwise Characters and Modes would be entered
    // from a menu already playing tune 0, and the change from 1 to 0 would go untested.
    ASSERT_TRUE(Play("start Sewing\nwait 1\nstart " + std::string(menu) + "\nwait 0.3\n"));
    EXPECT_EQ(Get<AudioManager>("SoundPlayer").curBGMId, 0) << menu;
    EXPECT_EQ(Get<AudioManager>("SoundPlayer").bgmSrc->clip.Name(), "music_0") << menu;
  }
}

}  // namespace
