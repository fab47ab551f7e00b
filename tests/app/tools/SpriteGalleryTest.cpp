/*
 * Checks how the gallery splits sprite names into pages and how the page on screen gets its
 * pictures. The split is tested as a plain function. The other two tests write a small scene with
 * the gallery in it and step the engine by hand, so what has happened after each frame can be
 * counted. The tool types and the sprites are registered before the scene loads, because the scene
 * names the gallery by type and the gallery builds its cells from the sprites when it starts.
 */
#include "app/tools/SpriteGallery.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tools/RegisterToolTypes.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "tests/support/TestEngine.h"

namespace {

using Names = std::vector<std::string>;

TEST(SpriteGalleryTest, APageHoldsItsShareOfTheNamesInReadingOrder) {
  const Names names{"a", "b", "c", "d", "e"};
  struct Case {
    int columns, rows, page;
    Names expected;
  };
  // With five names and two cells a page, page 2 starts at index 4 and holds only "e", while page
  // 3 would start at index 6, past the end. A page outside the range or a grid without columns
  // gives an empty list.
  for (const Case& c : {Case{2, 1, 0, {"a", "b"}}, Case{2, 1, 2, {"e"}}, Case{2, 1, 3, {}}, Case{3, 2, 0, names},
                        Case{2, 1, -1, {}}, Case{0, 3, 0, {}}})
    EXPECT_EQ(tools::SpriteGallery::PageSprites(names, c.columns, c.rows, c.page), c.expected)
        << c.columns << " x " << c.rows << ", page " << c.page;
}

// The gallery makes its images when it starts, so its scene file names none of them: an
// asynchronous load still decodes the page it opens on, and only that page.
TEST(SpriteGalleryTest, AnAsynchronousLoadDecodesTheOpeningPageAhead) {
  for (int page : {0, 1}) {
    platform::EngineOptions options;
    // The test never creates this folder, and the process id keeps parallel runs from sharing the
    // name.
    options.builtAssets = std::filesystem::temp_directory_path() / ("no-built-assets-" + std::to_string(::getpid()));
    testing_support::TestEngine engine(options);
    tools::RegisterToolTypes();
    std::string error;
    auto renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
    const std::vector<std::uint8_t> px(16 * 16 * 4, 200);
    for (const char* n : {"art_a", "art_b", "art_c"}) {
      const auto file = engine.Dir() / (std::string(n) + ".png");
      ASSERT_TRUE(platform::PngWriter::Write(file.string(), px.data(), 16, 16, 64, 1, &error)) << error;
      engine->Assets().AddSprite(n, 16, 16, 200, file);
    }
    engine.WriteScene("Gallery", R"({ "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
      { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
        { "name": "Grid", "components": [ {"type": "RectTransform", "size": [600, 300]},
            {"type": "SpriteGallery", "columns": 2, "rows": 1, "page": )" +
                                     std::to_string(page) + R"(} ] } ] } ] })");
    auto op = engine->Scenes().LoadAsync("Gallery", platform::LoadSceneMode::Single);
    engine->Step();
    // Counted after a single frame, while the decodes are still waiting: page 0 needs art_a and
    // art_b, page 1 only art_c. A count of 3 would mean that the whole gallery was queued.
    EXPECT_EQ(renderer->PrefetchPending(), page == 0 ? 2u : 1u) << "page " << page;
    // The limit turns a load that never finishes into a failed assertion instead of a hang.
    for (int i = 0; i < 4 && !op->isDone; ++i) engine->Step();
    ASSERT_TRUE(op->isDone);
    engine->Step();
    std::vector<std::uint8_t> shot;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(shot, w, h));
    EXPECT_EQ(renderer->PrefetchPending(), 0u) << "page " << page;
    // The last cell of the expected page, which shows that the page number in the scene was
    // obeyed.
    EXPECT_TRUE(platform::SceneObject::Find(page == 0 ? "cell art_b" : "cell art_c")) << "page " << page;
  }
}

// A page's names show at once and its pictures a few a frame, in reading order, until
// the page is complete; turning the page starts again.
TEST(SpriteGalleryTest, APagesPicturesComeAFewAFrame) {
  platform::EngineOptions options;
  options.builtAssets = std::filesystem::temp_directory_path() / ("no-built-assets-" + std::to_string(::getpid()));
  testing_support::TestEngine engine(options);
  tools::RegisterToolTypes();
  // Two full frames of pictures and one left over, so the page needs a third frame. It must still
  // fit the 3 by 2 grid below: 2 a frame gives 5 pictures for 6 cells, but 3 a frame would give 7.
  const int count = 2 * tools::SpriteGallery::kPicturesPerFrame + 1;
  for (int i = 0; i < count; ++i) engine->Assets().AddSprite("art_" + std::to_string(i), 16, 16);
  engine.WriteScene("Gallery", R"({ "objects": [ { "name": "Grid", "components": [ {"type": "RectTransform"},
      {"type": "SpriteGallery", "columns": 3, "rows": 2} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Gallery"));
  auto* gallery = platform::SceneObject::Find("Grid").GetComponent<tools::SpriteGallery>();
  ASSERT_NE(gallery, nullptr);
  // Counts picture children, not cells, because a cell with its name is there before its picture.
  auto pictures = [] {
    int n = 0;
    for (int i = 0; i < 6; ++i)
      if (platform::SceneObject::Find("Grid/cell art_" + std::to_string(i) + "/picture")) ++n;
    return n;
  };
  EXPECT_FALSE(gallery->PageComplete());  // nothing laid out before it starts
  std::vector<int> shown;
  // The fourth frame shows that the count stays put once the page is full.
  for (int frame = 0; frame < 4; ++frame) {
    engine->Step();
    shown.push_back(pictures());
  }
  const int k = tools::SpriteGallery::kPicturesPerFrame;
  EXPECT_EQ(shown, (std::vector<int>{k, 2 * k, count, count}));
  EXPECT_TRUE(gallery->PageComplete());
  EXPECT_TRUE(platform::SceneObject::Find("cell art_0"));
  // Showing the same page again also starts from nothing, so one frame later it is still short of
  // pictures.
  gallery->ShowPage(0);
  engine->Step();
  EXPECT_FALSE(gallery->PageComplete());
}

}  // namespace
