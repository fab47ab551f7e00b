/*
 * Plays the Album scene by script against picture files written to disk beforehand, and checks
 * paging, order and the enlarged view. Save must run before the scene starts, because the tests
 * expect the album to show those files right after its start. Scripts drive taps and keys, while
 * direct lookups read the frames, the sprite names and the AlbumManager's own state.
 */
#include "game/core/AlbumManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "tests/support/GameEngine.h"

using namespace game;

namespace fs = std::filesystem;
using platform::SceneObject;

namespace {

class AlbumManagerTest : public ::testing::Test {
 protected:
  // n saved pictures: frames of the title, as the game saves them.
  void Save(int n) {
    fs::path folder = game.Dir() / "pictures" / "Sleepover";
    fs::create_directories(folder);
    // A scene has to be running before the renderer can take a picture of it. A failed ASSERT in
    // this helper leaves only the helper, not the test that called it.
    ASSERT_TRUE(Play("start Home\nwait 0.2\n"));
    for (int i = 0; i < n; ++i) {
      const fs::path file = folder / ("pic" + std::to_string(i) + ".png");
      std::string error;
      ASSERT_TRUE(game.Renderer().Screenshot(file.string(), &error)) << error;
      // Explicit times fix the order, since files written in quick succession could share a
      // timestamp. With n = 8, pic0 is 100 seconds old and pic7 only 93, so the highest number is
      // the newest.
      fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(100 - i));
    }
  }
  bool Play(const std::string& script) {
    std::string failure;
    bool ok = game.Run(script, &failure) == 0;
    EXPECT_TRUE(ok) << failure;
    return ok;
  }
  AlbumManager& Album() { return *SceneObject::Find("Album").GetComponent<AlbumManager>(); }
  // A page holds at most six frames, Frame0 to Frame5, and a frame counts when Find returns an
  // object for its name.
  static int FramesShown() {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += SceneObject::Find("Frame" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  testing_support::GameEngine game;
};

TEST_F(AlbumManagerTest, AnEmptyAlbumShowsTheCameraCardAndNoPageButtons) {
  ASSERT_TRUE(
      Play("start Album\nwait 0.2\nexpect active Empty\nexpect inactive NextPage\nexpect inactive PreviousPage\n"));
  EXPECT_EQ(FramesShown(), 0);
}

TEST_F(AlbumManagerTest, EightPicturesMakeTwoPagesNewestFirst) {
  Save(8);
  ASSERT_TRUE(
      Play("start Album\nwait 0.2\nexpect inactive Empty\nexpect active NextPage\nexpect inactive PreviousPage\n"));
  EXPECT_EQ(Album().PictureCount(), 8);
  EXPECT_EQ(FramesShown(), 6);
  auto photo = [](int frame) {
    return SceneObject::Find("Canvas/Frame" + std::to_string(frame) + "/Photo")
        .GetComponent<platform::Image>()
        ->sprite.Name();
  };
  EXPECT_NE(photo(0).find("pic7"), std::string::npos) << photo(0);  // the newest
  ASSERT_TRUE(Play("tap NextPage\nframes 2\nexpect inactive NextPage\nexpect active PreviousPage\n"));
  // Eight pictures less the six of the first page leave two: pic1 in Frame0 and pic0 in Frame1.
  EXPECT_EQ(FramesShown(), 2);
  EXPECT_NE(photo(1).find("pic0"), std::string::npos) << photo(1);  // the oldest
  ASSERT_TRUE(Play("tap PreviousPage\nframes 2\n"));
  EXPECT_EQ(FramesShown(), 6);
}

TEST_F(AlbumManagerTest, ATapShowsOnePictureLargeAndTheBackKeyPutsItBackWithoutTheQuitDialog) {
  Save(2);
  ASSERT_TRUE(Play("start Boot\nwait 2\nstart Album\nwait 0.2\ntap Frame1\nwait 0.5\nexpect active BigView\n"));
  // Slots count from the newest picture, so with two saved, slot 1 is pic0.
  EXPECT_EQ(Album().OpenSlot(), 1);
  EXPECT_NE(
      SceneObject::Find("Canvas/BigView/BigCard/BigPhoto").GetComponent<platform::Image>()->sprite.Name().find("pic0"),
      std::string::npos);
  // The page buttons and frames wait while it is open.
  Album().NextPage();
  EXPECT_EQ(Album().page, 0);
  ASSERT_TRUE(
      Play("key back\nframes 3\nexpect inactive BigView\nexpect value QuitPanel:ExitPanel.isPanelIn == false\n"));
  // The next back key is the quit dialog's again; a tap on the large picture closes it too.
  ASSERT_TRUE(Play("key back\nframes 2\nexpect value QuitPanel:ExitPanel.isPanelIn == true\n"));
  // The quit dialog opened by the last key must be closed first, and the wait gives it time to go
  // before Frame0 is tapped.
  ASSERT_TRUE(
      Play("call QuitPanel:ExitPanel.ClosePanel\nwait 1\ntap Frame0\nwait 0.5\ntap BigView\nframes 2\nexpect inactive "
           "BigView\n"));
}

}  // namespace
