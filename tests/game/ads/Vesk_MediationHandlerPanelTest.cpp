// The test panel and the ads on screen in a small scene of the real game, driven by
// injected touches through the automation commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/ads/AdLaunchOptions.h"
#include "game/ads/Vesk_MediationHandler.h"
#include "platform/gui/GuiLayer.h"
#include "platform/render/Renderer.h"
#include "platform/services/ads/AdLayer.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "tests/game/ads/MediationFixture.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::ads::AdKind;
using platform::ads::AdNetwork;
using platform::ads::AdOutcome;
using platform::ads::AdPosition;

namespace {

// A menu-like scene: the Boot template's handler (panel switch as given), the menu
// banner template, a background, the logo and a play button.
std::string DemoScene(bool panel) {
  // The first piece is wrapped in std::string because + cannot join two plain C strings. The text
  // is cut at ShowTestSuite so that an unquoted JSON true or false can be spliced in.
  return std::string(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "backgroundColor": "#dff1ff" } ] },
    { "prefab": "ads/MediationHandler",
      "components": [ { "type": "Vesk_MediationHandler", "ShowTestSuite": )") +
         (panel ? "true" : "false") + R"( } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ], "children": [
      { "name": "Background", "components": [ { "type": "RectTransform", "size": [1560, 720] },
                                              { "type": "Image", "sprite": "bg_title" } ] },
      { "name": "Logo", "position": [0, 170], "components": [ { "type": "RectTransform", "size": [560, 250] },
                                                             { "type": "Image", "sprite": "ui_logo" } ] },
      { "name": "Play", "position": [0, -110], "components": [ { "type": "RectTransform", "size": [240, 240] },
                                                              { "type": "Image", "sprite": "ui_play" } ] },
      { "prefab": "ui/SettingsPanel" } ] },
    { "prefab": "ads/BannerBottom" }
  ] })";
}

// Members are destroyed in reverse order, so ads goes before game, and the destructor body shuts
// the game down while both still exist. The handler pointer is borrowed from the scene: it is null
// until Start succeeds and must not be used after its object is destroyed.
class MediationPanelTest : public ::testing::Test {
 protected:
  // The GUI layer, the network and the ad layer are in place before the scene loads, because the
  // handler asks for ads in its first frame. Deliver then answers those loads. An ASSERT here
  // leaves only Start, so after a failure the test body goes on with handler still null.
  void Start(bool panel) {
    const auto file = game.Dir() / "AdsDemo.json";
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before LoadFile reads it.
    std::ofstream(file) << DemoScene(panel);
    platform::GuiLayer::Install(*game, game.Renderer());
    AdNetwork::Instance().AttachTo(*game);
    platform::ads::AdLayer::Install(*game, game.Renderer());
    ASSERT_TRUE(game->Scenes().LoadFile(file.string(), "AdsDemo")) << ads_test::LastLine();
    game->Step();
    Deliver();
    handler = Vesk_MediationHandler::Instance.Get();
    ASSERT_TRUE(handler);
  }
  ~MediationPanelTest() override {
    game->Shutdown();
    // The launch options are static and would carry over into the next test.
    AdLaunchOptions::SetCurrent({});
  }
  void Deliver() {
    ads.ResolveAndFlush();
    game->Step();
  }
  // A tap through the event system on the centre of the panel button whose top-left
  // corner is at these fractions of the screen.
  void Press(float fx, float fy) {
    // A button is taken as 35% of the width and 15% of the height. Press(0.10f, 0.05f) therefore
    // taps at 352,90: 128 + 224 across and 36 + 54 down.
    const float W = 1280, H = 720;
    Run("tap at " + std::to_string(W * fx + W * 0.35f / 2) + "," + std::to_string(H * fy + H * 0.15f / 2));
    // Loads are not resolved here, so a request made by the tap stays pending until the test calls
    // Deliver.
    ads.Flush();
    game->Step();
  }
  void Run(const std::string& command) {
    std::string failure;
    EXPECT_EQ(game.Run(command, &failure), 0) << failure;
  }
  // Counts the loads recorded since the test began, answered or not, so a test compares it with an
  // earlier count.
  std::size_t Loads(AdKind kind) const {
    std::size_t n = 0;
    for (auto& l : ads.Loads()) n += l.kind == kind;
    return n;
  }
  void Shot(const std::string& name) {
    // An unset or empty variable sends the picture to the game's own directory. Only a failed
    // capture fails the test; the picture is not compared with another.
    const char* dir = std::getenv("SLEEPOVER_AD_SHOTS");
    std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : game.Dir();
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(game.Renderer().Screenshot((folder / (name + ".png")).string(), &error)) << error;
  }

  testing_support::GameEngine game;
  platform::ads::AdTestMode ads;
  Vesk_MediationHandler* handler = nullptr;
};

TEST_F(MediationPanelTest, AMenuSceneGetsItsBottomBanner) {
  Start(false);
  auto strips = AdNetwork::Instance().Screen().State().banners;
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].position, AdPosition::Bottom);
  EXPECT_EQ(strips[0].adUnitId, "sim-banner-0001");
  Shot("ads_menu_banner");

  // Without the panel a touch where its buttons would be goes to the game.
  Press(0.10f, 0.05f);
  // Still one load: the tap at the Request Banner position asked for nothing.
  EXPECT_EQ(Loads(AdKind::Banner), 1u);
}

TEST_F(MediationPanelTest, EachPanelButtonDoesItsOperation) {
  // Answers go out in load order, so the panel starts with no video but with an interstitial and a
  // banner.
  ads.ScriptNext({AdOutcome::Fail(), AdOutcome::Fill(), AdOutcome::Fill()});  // video, interstitial, banner
  Start(true);
  Vesk_MediationHandler::SetOutputMessage("Panel ready");
  game->Step();
  Shot("ads_test_panel");

  handler->DestroyBanner();
  std::size_t mark = platform::Log::Mark();
  Press(0.10f, 0.225f);  // "Destroy\nBanner" with no banner
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty());
  EXPECT_FALSE(handler->bannerView);

  Press(0.10f, 0.05f);  // "Request\nBanner"
  Deliver();
  auto strips = AdNetwork::Instance().Screen().State().banners;
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].position, AdPosition::Bottom);

  Press(0.10f, 0.225f);  // "Destroy\nBanner"
  EXPECT_FALSE(handler->bannerView);
  EXPECT_TRUE(AdNetwork::Instance().Screen().State().banners.empty());

  const std::size_t interstitials = Loads(AdKind::Interstitial);
  Press(0.10f, 0.40f);  // "Request\nInterstitial"
  EXPECT_EQ(Loads(AdKind::Interstitial), interstitials + 1);
  Deliver();

  Press(0.10f, 0.575f);  // "Show\nInterstitial"
  auto overlay = AdNetwork::Instance().Screen().State().overlay;
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->kind, AdKind::Interstitial);
  Shot("ads_interstitial_over_panel");
  // The panel lies under the ad: its buttons cannot be reached until the ad is closed.
  Press(0.10f, 0.75f);
  EXPECT_TRUE(handler->interstitial);
  const auto& close = overlay->closeButton;
  // The close button's y counts up from the bottom edge while the tap counts down from the top.
  // With y 660 and height 40 the centre is at 720 - 660 - 20 = 40.
  Run("tap at " + std::to_string(close.x + close.width / 2) + "," + std::to_string(720 - close.y - close.height / 2));
  Deliver();
  EXPECT_FALSE(AdNetwork::Instance().Screen().CoversScreen());

  Press(0.10f, 0.75f);  // "Destroy\nInterstitial"
  EXPECT_FALSE(handler->interstitial);
  mark = platform::Log::Mark();
  Press(0.10f, 0.575f);
  EXPECT_TRUE(platform::Log::Contains("Interstitial is not ready yet"));

  const std::size_t videos = Loads(AdKind::RewardedVideo);
  Press(0.55f, 0.40f);  // "Request\nRewarded Video"
  EXPECT_EQ(Loads(AdKind::RewardedVideo), videos + 1);
  Deliver();
  Press(0.55f, 0.575f);  // "Show\nRewarded Video"
  overlay = AdNetwork::Instance().Screen().State().overlay;
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->kind, AdKind::RewardedVideo);
}

}  // namespace
