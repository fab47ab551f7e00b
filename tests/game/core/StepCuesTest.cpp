// The sounds of the real sewing scene last as long as the action, and each finished step
// answers with the chime and a sparkle.
#include "game/core/StepCues.h"

#include "game/core/AudioManager.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleSystem.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

class StepCuesTest : public testing_support::SewingScene {
 protected:
  static AudioManager& Player() { return Get<AudioManager>("SoundPlayer"); }
  // The looping action sound and the closing chime use separate sources, so stopping one leaves
  // the other playing.
  static platform::AudioSource& Loop() { return *Player().particleSrc1; }
  static platform::AudioSource& Chime() { return *Player().specialSrc2; }
  static bool Sparkles() { return Get<platform::ParticleSystem>("StepSparkle").IsPlaying(); }
  // Drops the tool and adds no wait, so the caller decides how far into the animation to look.
  static std::string DropOnly(const std::string& tool, const std::string& arrow) {
    return "drag Canvas/Table/" + tool + " to " + arrow + " steps 2\n";
  }
};

// One side of work: tool is the object's name under Canvas/Table, where "0" cuts and "2" stitches,
// and arrow is where it is dropped.
struct Step {
  const char* name;
  const char* tool;
  const char* arrow;
  const char* loopClip;
};

class StepCuesSideTest : public StepCuesTest, public ::testing::WithParamInterface<Step> {};

TEST_P(StepCuesSideTest, TheLoopLastsTheWholeSideThenTheChimeAndSparkleAnswer) {
  const Step& step = GetParam();
  // Cutting can begin once a cloth is chosen, but the needle needs the earlier steps played first.
  std::string upTo = std::string(step.tool) == "0" ? Choose(1) : UpToStitching(1);
  ASSERT_TRUE(Play(upTo + DropOnly(step.tool, step.arrow) + "wait 1.5\n"));
  // Far longer than one snip: the source loops while the animation runs.
  EXPECT_EQ(Loop().clip.Name(), step.loopClip);
  EXPECT_TRUE(Loop().loop);
  EXPECT_TRUE(Loop().IsPlaying());
  EXPECT_FALSE(Sparkles());

  // 1.5 s plus 0.6 s makes 2.1 s, just past the end of the side's animation. The loop must have
  // run up to there and then given way to the chime.
  ASSERT_TRUE(Play("wait 0.6\n"));
  EXPECT_FALSE(Loop().IsPlaying()) << "the side is done";
  EXPECT_TRUE(Chime().IsPlaying());
  EXPECT_TRUE(Sparkles());
}

INSTANTIATE_TEST_SUITE_P(Sides, StepCuesSideTest,
                         ::testing::Values(Step{"Cut", "0", "CutArrow0", "sfx_snip"},
                                           Step{"Stitch", "2", "StitchArrow0", "sfx_stitch"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepCuesTest, TheIronedClothChimesAndTheReleaseOfTheIronDoesNotCutItOff) {
  // The first rub stops short of a full bar. Each rub adds one move onto the cloth, so the two
  // together make 151 + 56 = 207 strokes, beyond the 201 that complete the ironing.
  ASSERT_TRUE(Play(Choose(0) + CutAll() + "rub Canvas/Table/1 on Case events 150\n"));
  EXPECT_FALSE(Player().revealSrc->IsPlaying());
  ASSERT_TRUE(Play("rub Canvas/Table/1 on Case events 55\n"));
  EXPECT_FALSE(Loop().IsPlaying()) << "the steam stops with the release";
  // This chime is on revealSrc and not on the source that the release stops.
  EXPECT_TRUE(Player().revealSrc->IsPlaying());
  EXPECT_TRUE(Sparkles());
}

TEST_F(StepCuesTest, LeavingTheSceneMidStepPlaysNoChime) {
  ASSERT_TRUE(Play(Choose(1) + DropOnly("0", "CutArrow0") + "wait 0.5\n"));
  // Silences whatever the steps so far left playing, so a chime heard after the change of scene
  // could only come from the unfinished cut.
  Chime().Stop();
  ASSERT_TRUE(Play("start Home\nwait 0.1\n"));
  EXPECT_FALSE(Chime().IsPlaying());
}

}  // namespace
