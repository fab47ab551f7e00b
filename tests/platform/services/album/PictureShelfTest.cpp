/*
 * Runs the picture shelf over real PNG files in a temporary engine folder and checks its order,
 * its small copies and how much it reads. Tests write pictures with chosen ages, list them through
 * a shelf, and then look at the returned entries, the log and the cache folder. A fresh shelf over
 * the same two folders stands for a later opening of the album, so what it knows can come only
 * from disk.
 */
#include "platform/services/album/PictureShelf.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using platform::PictureShelf;

namespace {

class PictureShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pictures = engine.Dir() / "pictures";
    cache = engine.Dir() / "data" / "thumbnails";
    fs::create_directories(pictures);
  }
  // A w x h PNG whose time is `age` seconds before now.
  void Picture(const std::string& name, int age, int w = 640, int h = 360) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 220, 255));
    const fs::path file = pictures / name;
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    // Set after saving, because writing the file gives it the current time; the order of the list
    // depends on this value.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
  }
  static std::vector<std::string> Names(const std::vector<platform::ShelfPicture>& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p.picture.filename().string());
    return out;
  }
  testing_support::TestEngine engine;
  fs::path pictures, cache;
};

TEST_F(PictureShelfTest, PicturesComeNewestFirstAndAFileThatIsNoPictureIsSkippedWithOneLine) {
  Picture("b.png", 300);
  Picture("a.png", 100);
  Picture("c.png", 200);
  std::ofstream(pictures / "broken.png") << "not a picture";
  std::ofstream(pictures / "notes.txt") << "ignored";
  PictureShelf shelf(pictures, cache);
  // Cleared just before listing, so the single line counted below comes from List.
  platform::Log::Clear();
  auto list = shelf.List();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a.png", "c.png", "b.png"}));
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_NE(platform::Log::Lines()[0].find("broken.png"), std::string::npos);
  // Small copies fit 320 x 180, keep the shape, and live in the cache only.
  for (const auto& p : list) {
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.thumbWidth, 320);
    EXPECT_EQ(p.thumbHeight, 180);
    EXPECT_EQ(p.thumbnail.parent_path(), cache);
    EXPECT_TRUE(fs::exists(p.thumbnail));
  }
  // Three good pictures, broken.png and notes.txt make five; a small copy written beside them
  // would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 5);
}

TEST_F(PictureShelfTest, ALaterOpeningReadsNoWholePictureUntilOneIsSavedAgain) {
  Picture("a.png", 100);
  Picture("b.png", 200);
  {
    PictureShelf first(pictures, cache);
    first.List();
    EXPECT_EQ(first.FullReads(), 2);
  }
  PictureShelf again(pictures, cache);
  auto list = again.List();
  EXPECT_EQ(again.FullReads(), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(list[0].thumbWidth, 320);

  // The new size and time make the cached copy of b.png stale. Fitting 400 x 400 into 320 x 180 is
  // limited by the height: 180 / 400 = 0.45, so the copy is 180 x 180.
  Picture("b.png", 10, 400, 400);  // saved again, now the newest
  PictureShelf third(pictures, cache);
  list = third.List();
  // Only b.png is read whole again; a.png still comes from the cache.
  EXPECT_EQ(third.FullReads(), 1);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b.png", "a.png"}));
  EXPECT_EQ(list[0].thumbWidth, 180);
  EXPECT_EQ(list[0].thumbHeight, 180);
}

TEST_F(PictureShelfTest, ACacheThatCannotBeWrittenShowsThePicturesThemselves) {
  Picture("a.png", 100);
  // The parent has to exist first, since an ofstream creates no folders. The plain file then
  // occupies the cache's path, so no folder can be made there.
  fs::create_directories(cache.parent_path());
  std::ofstream(cache) << "a file where the cache folder should be";
  PictureShelf shelf(pictures, cache);
  platform::Log::Clear();
  auto list = shelf.List();
  ASSERT_EQ(list.size(), 1u);
  // With no small copy the entry falls back to the picture itself, at its full width of 640.
  EXPECT_EQ(list[0].thumbnail, list[0].picture);
  EXPECT_EQ(list[0].thumbWidth, 640);
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_NE(platform::Log::Lines()[0].find("could not keep a small copy"), std::string::npos);
}

TEST_F(PictureShelfTest, NoPicturesFolderYetIsAnEmptyAlbum) {
  PictureShelf shelf(engine.Dir() / "nothing-here", cache);
  EXPECT_TRUE(shelf.List().empty());
}

}  // namespace
