/*
 * Checks what the ad layer draws and which touches it keeps from the game, using a rendered engine
 * without a player. A tap is queued as pointer events, delivered by an engine step, and ends
 * either as ad events in the journal or as a click counted by the scene's probe; the tests compare
 * both. Ad events arrive from the network's thread, so loading is followed by ResolveAndFlush and
 * a tap by Flush before the journal is read. A further step is needed before the picture shows a
 * change.
 */
#include "platform/services/ads/AdLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/gui/GuiLayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"
#include "tests/platform/services/ads/AdJournal.h"
#include "tests/support/Probe.h"
#include "tests/support/RenderedEngine.h"

using platform::RawPointer;
using platform::Rect;
using platform::ads::AdLayer;
using platform::ads::AdNetwork;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdSize;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;
using testing_support::Probe;
using Entries = std::vector<std::string>;

namespace {

// A white scene that is one big button: every click on it counts.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [1, 1, 1, 1]} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Under", "components": [ {"type": "RectTransform", "size": [1560, 720]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] }
  ] } ] })";

// Compares red, green and blue, each within the tolerance, and leaves alpha out. It fails as soon
// as one channel is too far off, so a negated check asks for no more than that.
bool Near(const std::uint8_t* px, int r, int g, int b, int tolerance = 6) {
  return std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance && std::abs(px[2] - b) <= tolerance;
}

class AdLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.Test().WriteScene("Play", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Play"));
    // The button's clicks are added to this probe's count, so a count of zero means the touch
    // never became a click in the game.
    scene = platform::SceneObject::Find("Log").GetComponent<Probe>();
    // As the game installs them: the GUI, then the network and its layer above it.
    platform::GuiLayer::Install(*engine, engine.Renderer());
    // Ties the network to the engine's frames, which is what lets the video test measure an ad's
    // length in steps.
    AdNetwork::Instance().AttachTo(*engine);
    layer = &AdLayer::Install(*engine, engine.Renderer());
    engine->Step();
  }
  // Runs before the members are destroyed, so the engine shuts down while the ads' test mode and
  // the journal still exist.
  void TearDown() override { engine->Shutdown(); }

  // Window pixels of a point of the ads' layout (origin bottom left), 1280 x 720.
  static RawPointer At(RawPointer::Phase phase, float x, float y) { return {phase, x, 720 - y, true, 1}; }
  void Press(float x, float y) {
    engine.Events().Queue(At(RawPointer::Phase::Down, x, y));
    engine->Step();
  }
  // Press and release are stepped separately, so they fall in different frames. The flush then
  // waits for the ad events the tap set off, which could otherwise be missing from the journal.
  void Release(float x, float y) {
    engine.Events().Queue(At(RawPointer::Phase::Up, x, y));
    engine->Step();
    ads.Flush();
  }
  void Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
  }
  static float MidX(const Rect& r) { return r.x + r.width / 2; }
  static float MidY(const Rect& r) { return r.y + r.height / 2; }

  // Brings an ad all the way to the screen: load, let the network answer, show, deliver the
  // events, then one step for the layer to take it up.
  void ShowInterstitial(InterstitialAd& ad) {
    ad.LoadAd(AdRequest());
    ads.ResolveAndFlush();
    ASSERT_TRUE(ad.Show());
    ads.Flush();
    engine->Step();
  }
  // Saves the frame where the reviewer asked for pictures (SLEEPOVER_AD_SHOTS), else
  // into a scratch folder, and checks the file was written.
  void Shot(const std::string& name) {
    // An empty variable counts as unset.
    const char* dir = std::getenv("SLEEPOVER_AD_SHOTS");
    std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : engine.Test().Dir();
    std::filesystem::create_directories(folder);
    std::string error;
    const auto file = folder / (name + ".png");
    EXPECT_TRUE(engine.Renderer().Screenshot(file.string(), &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(file));
  }

  testing_support::RenderedEngine engine;
  platform::ads::AdTestMode ads;
  AdLayer* layer = nullptr;
  Probe* scene = nullptr;
  ads_testing::AdJournal journal;
};

TEST_F(AdLayerTest, InstallsOncePerEngine) {
  // A second install on the same engine hands back the layer already there instead of stacking
  // another.
  EXPECT_EQ(&AdLayer::Install(*engine, engine.Renderer()), layer);
  EXPECT_EQ(AdLayer::Of(*engine), layer);
}

TEST_F(AdLayerTest, BannerSitsAtItsEdgeAndKeepsTheTouchesOnItFromTheGame) {
  BannerView banner("unit", AdSize::SmartBanner(), AdPosition::Bottom);
  journal.AttachCommon(banner);
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  engine->Step();
  Shot("ad_layer_banner");
  auto px = engine.Read();
  // Pixel rows count from the top while Tap counts from the bottom: row 700 is y 20, and the
  // seam's row 672 is y 48. The tap at y 25 below is therefore inside the banner.
  EXPECT_TRUE(Near(px.At(300, 700), 0xee, 0xf0, 0xf3)) << "the banner's plain ground at the bottom";
  EXPECT_TRUE(Near(px.At(300, 672), 0x9a, 0x9e, 0xa6, 30)) << "its grey seam towards the game";
  EXPECT_TRUE(Near(px.At(300, 400), 255, 255, 255)) << "the game above it";

  journal.Clear();
  Tap(640, 25);
  EXPECT_EQ(journal.Entries(), (Entries{"opening", "left", "closed"}));
  EXPECT_EQ(scene->count, 0);
  // The same column higher up is clear of the banner, so the game's button gets the click.
  Tap(640, 300);
  EXPECT_EQ(scene->count, 1);
}

// The quit dialog's dimmer on its own canvas above the scene.
const char* kDialogScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [1, 1, 1, 1]} ] },
  { "name": "Dialog", "components": [ {"type": "Canvas", "sortingOrder": 100}, {"type": "RectTransform"} ], "children": [
    { "name": "Dimmer", "components": [ {"type": "RectTransform", "size": [2600, 1100]}, {"type": "Image", "color": [0, 0, 0, 0.5]} ] }
  ] } ] })";

TEST_F(AdLayerTest, AFullScreenPanelOfTheGameDimsTheBannerAndTakesItsTouches) {
  engine.Test().WriteScene("Dialog", kDialogScene);
  // Loaded additively, so the first scene stays with its button and the probe that scene points
  // to.
  ASSERT_TRUE(engine->Scenes().LoadNow("Dialog", platform::LoadSceneMode::Additive));
  BannerView banner("unit", AdSize::SmartBanner(), AdPosition::Bottom);
  journal.AttachCommon(banner);
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  engine->Step();
  auto px = engine.Read();
  // Black at half opacity halves each channel of the banner's ground, 0xee (238) to 119, and the
  // wider tolerance allows for blending.
  EXPECT_TRUE(Near(px.At(300, 700), 0xee / 2, 0xf0 / 2, 0xf3 / 2, 10)) << "the banner dimmed with the scene";
  journal.Clear();
  // The dimmer has no button, yet it has to stop the tap both for the banner and for the scene's
  // button below.
  Tap(640, 25);
  EXPECT_TRUE(journal.Entries().empty()) << "no tap of the ad through the dimmer";
  EXPECT_EQ(scene->count, 0);
}

// A small button along the bottom edge, where a banner goes.
const char* kLowButtonScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Low", "position": [300, -320], "components": [ {"type": "RectTransform", "size": [120, 120]}, {"type": "Image"},
        {"type": "Button"} ] },
    { "name": "Picture", "position": [-300, -320], "components": [ {"type": "RectTransform", "size": [120, 120]}, {"type": "Image"} ] },
    { "name": "High", "position": [0, 200], "components": [ {"type": "RectTransform", "size": [120, 120]}, {"type": "Image"},
        {"type": "Button"} ] }
  ] } ] })";

TEST_F(AdLayerTest, DebugBuildsNameEachButtonUnderTheBannerOnce) {
#ifdef NDEBUG
  // Skipping at run time keeps the test compiled and listed in builds where the check is absent.
  GTEST_SKIP() << "the check runs in debug builds";
#endif
  engine.Test().WriteScene("Low", kLowButtonScene);
  ASSERT_TRUE(engine->Scenes().LoadNow("Low"));
  BannerView banner("unit", AdSize::SmartBanner(), AdPosition::Bottom);
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  // Marked before the first frame with the banner, so the first report is caught as well.
  const std::size_t mark = platform::Log::Mark();
  // Sixty frames give the check ample chance to repeat itself, while a single line is expected.
  engine->RunFrames(60);
  std::vector<std::string> lines;
  for (const auto& line : platform::Log::LinesSince(mark))
    if (line.starts_with("Banner overlap")) lines.push_back(line);
  // The bare picture answers no touch and the high button is clear of the strip.
  EXPECT_EQ(lines, (Entries{"Banner overlap: 'Canvas/Low' in scene 'Low' lies under the banner"}));
}

TEST_F(AdLayerTest, InterstitialCoversEverythingUntilItsCloseButtonIsTapped) {
  InterstitialAd ad("unit");
  journal.AttachCommon(ad);
  ShowInterstitial(ad);
  Shot("ad_layer_interstitial");
  auto px = engine.Read();
  EXPECT_FALSE(Near(px.At(640, 360), 255, 255, 255, 40)) << "the ad over the game";
  // The rectangle uses the ads' layout, with y upwards: Tap takes it as it is, while the pixel
  // check has to turn it over with 720 - y.
  const Rect close = AdNetwork::Instance().Screen().State().overlay->closeButton;
  // Looks 20 pixels left of and below the centre, so the check does not depend on what is drawn in
  // the middle of the button.
  EXPECT_TRUE(
      Near(px.At(static_cast<int>(MidX(close)) - 20, 720 - static_cast<int>(MidY(close)) + 20), 0xff, 0x8a, 0x65, 40))
      << "the big close button in the top right corner";

  journal.Clear();
  Tap(300, 300);  // the ad's body: nothing beneath gets it
  // A tap on the body follows the ad out of the game but does not close it, so the cover stays.
  EXPECT_EQ(journal.Entries(), (Entries{"left"}));
  EXPECT_TRUE(AdNetwork::Instance().Screen().CoversScreen());
  EXPECT_EQ(scene->count, 0);

  Tap(MidX(close), MidY(close));
  EXPECT_EQ(journal.Entries(), (Entries{"left", "closed"}));
  EXPECT_FALSE(AdNetwork::Instance().Screen().CoversScreen());
  EXPECT_EQ(scene->count, 0);
  // The ad stops covering the screen at once, but the picture changes only with the next frame.
  engine->Step();
  EXPECT_TRUE(Near(engine.Read().At(640, 360), 255, 255, 255)) << "gone from the screen";
  // The point that gave the game nothing while the ad was up now counts as a click.
  Tap(300, 300);
  EXPECT_EQ(scene->count, 1);
}

TEST_F(AdLayerTest, AFullScreenAdIsDrawnOnlyIntoFramesThatAreDrawn) {
  InterstitialAd ad("unit");
  ShowInterstitial(ad);
  ASSERT_TRUE(AdNetwork::Instance().Screen().CoversScreen());
  const auto before = engine.Renderer().LayerDrawCalls();
  // The ad stays up throughout, so the draw counter would rise if stepping alone drew the layer.
  for (int i = 0; i < 200; ++i) engine->Step();
  EXPECT_EQ(engine.Renderer().LayerDrawCalls(), before);  // headless: nobody looks at these frames
  // Asking for a picture draws a frame by itself; there is no step between the two counts.
  Shot("interstitial-after-idle-frames");
  EXPECT_GT(engine.Renderer().LayerDrawCalls(), before);  // but the picture has the ad
}

TEST_F(AdLayerTest, ATapIsThePartItWentDownAndCameUpOn) {
  InterstitialAd ad("unit");
  journal.AttachCommon(ad);
  ShowInterstitial(ad);
  journal.Clear();
  const Rect close = AdNetwork::Instance().Screen().State().overlay->closeButton;
  // Down on the close button, dragged away and up on the ad's body. A tap on either part alone
  // would have an effect, closing or leaving, but a press split between them has none.
  Press(MidX(close), MidY(close));
  engine.Events().Queue(At(RawPointer::Phase::Move, 600, 300));
  engine->Step();
  Release(600, 300);
  EXPECT_TRUE(journal.Entries().empty());
  EXPECT_TRUE(AdNetwork::Instance().Screen().CoversScreen());
  EXPECT_EQ(scene->count, 0);
}

TEST_F(AdLayerTest, APressTheGameTookBeforeAnAdCoveredItEndsWithoutAClick) {
  InterstitialAd ad("unit");
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  // The ad is loaded but not yet shown, so this press goes to the game's button.
  Press(640, 300);
  ASSERT_TRUE(ad.Show());
  engine->Step();
  // The finger comes up over the ad. The button must not take that as the end of its own click.
  Release(640, 300);
  EXPECT_EQ(scene->count, 0);
}

TEST_F(AdLayerTest, BannersLieUnderTheGuiWhichTakesItsTouchesFirst) {
  int pressed = 0;
  platform::GuiLayer::Of(*engine)->AddPanel([&](platform::Gui& gui) {
    // The rectangle's y runs down from the top: the button spans x 100 to 400 over the first 100
    // rows. So (250, 10) lies on it and (600, 10) on the bare banner.
    if (gui.Button({100, 0, 300, 100}, "Over the banner", 30)) ++pressed;
  });
  BannerView banner("unit", AdSize::SmartBanner(), AdPosition::Top);
  journal.AttachCommon(banner);
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  engine->Step();
  EXPECT_FALSE(Near(engine.Read().At(250, 10), 0xee, 0xf0, 0xf3, 30)) << "the GUI's button over the banner";
  EXPECT_TRUE(Near(engine.Read().At(600, 10), 0xee, 0xf0, 0xf3)) << "the banner beside it";

  journal.Clear();
  // y 700 from the bottom is row 20, inside both the button and the banner; the GUI wins.
  Tap(250, 700);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(journal.Entries().empty());
  Tap(600, 700);
  // Still 1: the second tap goes to the banner alone.
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(journal.Entries(), (Entries{"opening", "left", "closed"}));
  EXPECT_EQ(scene->count, 0);
}

TEST_F(AdLayerTest, AFullScreenAdLiesOverTheGuiAndTakesItsTouchesFirst) {
  int pressed = 0;
  int panel = platform::GuiLayer::Of(*engine)->AddPanel([&](platform::Gui& gui) {
    if (gui.Button({200, 200, 880, 320}, "Under the ad", 40)) ++pressed;
  });
  InterstitialAd ad("unit");
  ShowInterstitial(ad);
  // The same ad is captured with the panel and again without it. Comparing whole images catches a
  // trace of the GUI anywhere, which sampling single pixels could miss.
  auto withPanel = engine.Read();
  platform::GuiLayer::Of(*engine)->RemovePanel(panel);
  engine->Step();
  auto without = engine.Read();
  EXPECT_EQ(withPanel.rgba, without.rgba) << "nothing of the GUI shows through";

  // The panel was taken away for the second picture and has to be back, or the tap would have no
  // button to hit and prove nothing.
  panel = platform::GuiLayer::Of(*engine)->AddPanel([&](platform::Gui& gui) {
    if (gui.Button({200, 200, 880, 320}, "Under the ad", 40)) ++pressed;
  });
  // Lets the new panel run once before the tap at its middle.
  engine->Step();
  Tap(640, 360);
  // One more frame, so that a press which did reach the GUI has time to be counted.
  engine->Step();
  EXPECT_EQ(pressed, 0);
}

TEST_F(AdLayerTest, VideoCountsDownWithTheFramesRewardsAtTheEndThenCloses) {
  platform::ads::AdSimulationConfig config;
  // At 60 frames a second the video lasts 45 frames and the end card 15; the frame counts below
  // follow from these two values.
  config.videoSeconds = 0.75;
  config.endCardSeconds = 0.25;
  AdNetwork::Instance().Configure(config);
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  // Attached before loading, so that "loaded" is the first entry.
  journal.AttachVideo(video);
  video.LoadAd(AdRequest(), "unit");
  ads.ResolveAndFlush();
  ASSERT_TRUE(video.Show());
  engine->RunFrames(20);
  Shot("ad_layer_video");
  // 20 + 24 = 44 of the 45 frames.
  engine->RunFrames(24);  // one frame short of the end
  // Without the flush, a reward given too early might still be on its way and go unnoticed.
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening", "started"}));
  // The 45th frame ends the video and brings the reward, while the end card keeps the screen
  // covered.
  engine->Step();
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening", "started", "rewarded:coins 1"}));
  EXPECT_TRUE(AdNetwork::Instance().Screen().CoversScreen());
  Shot("ad_layer_video_end");
  // The end card's 0.25 s, after which the ad closes with no tap.
  engine->RunFrames(15);
  ads.Flush();
  EXPECT_EQ(journal.Entries().back(), "closed");
  EXPECT_FALSE(AdNetwork::Instance().Screen().CoversScreen());
}

}  // namespace
