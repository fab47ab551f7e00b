#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/ads/VideoAdHandler.h"
#include "game/ads/VideoAdsManager.h"
#include "game/core/CommonManager.h"
#include "game/core/ObjManager.h"
#include "game/levels/DressupManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LevelSceneTest.h"

namespace testing_support {

// The real dress-up, make-up and room scenes, headless, driven by automation commands.
// With the ad network in test mode the run can start in Boot (the mediation handler and
// the rewarded-video gateway live there) and watch a simulated video to its end.
class DressupScene : public LevelSceneTest {
 protected:
  void SetUp() override { game::CommonManager::ResetForNewRun(); }
  void TearDown() override {
    // The handler and the gateway go before the ad network's test mode ends.
    if (ads) game->Shutdown();
    // The gateway's callbacks are run-wide; none may reach into the next test.
    game::VideoAdHandler::callBack = nullptr;
    game::VideoAdHandler::failedCallback = nullptr;
    game::VideoAdHandler::startCallback = nullptr;
    game::CommonManager::ResetForNewRun();
  }

  // Starts a scene and lets its panels settle.
  bool Start(const std::string& scene) { return Play("start " + scene + "\nwait 0.3\n"); }
  // Opens a part's props (as its part button does).
  bool Open(int part) { return Play("call @DressupManager.ShowPanel3Props " + std::to_string(part) + "\nwait 0.4\n"); }
  // Drags a prop button (by its name, the prop number) onto an object.
  bool Put(int prop, const std::string& onto = "Model") {
    return Play("drag " + std::to_string(prop) + " to " + onto + " steps 4\n");
  }

  // Boot with the ad network in test mode: the handler's first video is loaded.
  void BootWithVideo() {
    ads.emplace();
    ASSERT_TRUE(Play("start Boot\nframes 2\n"));
    ads->ResolveAndFlush();
    ASSERT_TRUE(Play("frames 2\n"));
    ASSERT_NE(game::VideoAdHandler::Instance.Get(), nullptr);
    ASSERT_TRUE(game::VideoAdHandler::Instance->IsRewardedVideoAvailable());
  }
  // Plays the video that is up to its end card and lets it close.
  void WatchVideoToTheEnd() {
    ads->Screen().Advance(5);
    ads->Screen().Advance(1);
    ads->Flush();
    Play("frames 2\n");
  }
  void CloseVideoEarly() {
    auto o = ads->Screen().State().overlay;
    ASSERT_TRUE(o);
    ads->Screen().Tap(o->closeButton.x + o->closeButton.width / 2, o->closeButton.y + o->closeButton.height / 2);
    ads->Flush();
    Play("frames 2\n");
  }

  static game::DressupManager& Mgr() {
    game::DressupManager* m = FindManager();
    if (!m) throw std::runtime_error("no DressupManager in the scene");
    return *m;
  }
  static game::DressupManager* FindManager() {
    for (const char* n : {"Dressup", "Makeup", "Decor"})
      if (auto o = platform::SceneObject::Find(n))
        if (auto* m = o.GetComponent<game::DressupManager>()) return m;
    return nullptr;
  }
  // An object of the scene, active or not, by name or by the end of its path.
  static platform::SceneObject Obj(const std::string& path) {
    platform::SceneObject o = FindUnder(path, {"Canvas"});
    EXPECT_TRUE(o) << path;
    return o;
  }
  static std::string SpriteOf(const std::string& path) {
    auto* img = Obj(path).GetComponent<platform::Image>();
    return img && img->sprite ? img->sprite.Name() : std::string();
  }
  static bool Active(const std::string& path) { return Obj(path).ActiveInHierarchy(); }
  static game::ObjManager& Record(const std::string& path) { return *Obj(path).GetComponent<game::ObjManager>(); }
  static platform::Vec2 Size(const std::string& path) {
    return Obj(path).GetComponent<platform::RectTransform>()->SizeDelta();
  }
  static bool Logged(const std::string& line) {
    for (const auto& l : platform::Log::Lines())
      if (l == line) return true;
    return false;
  }

  // After the engine, so that it ends first; only tests that watch videos make it.
  std::optional<platform::ads::AdTestMode> ads;
};

}  // namespace testing_support
