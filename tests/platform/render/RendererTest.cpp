/*
 * Creates a renderer on a test engine, steps frames and looks at pixels, texture counts and log
 * lines to check drawing, blending, the choice of picture density and how long sprite textures
 * live across scene changes. The tests usually write pictures and scenes first, load, step a frame
 * and read the pixels back before judging. Several delete picture files midway: a later read would
 * then fail and be logged, so a clean log shows that the picture came from memory.
 */
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneDirector.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

#include "tests/support/TestEngine.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Default options give a 1280 x 720 picture, and the fixed pixel positions in the tests count
    // on that size.
    renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
  }
  // Four bytes a pixel, row after row without padding: x 640, y 360 at width 1280 starts at byte
  // (360 * 1280 + 640) * 4 = 1845760. The position must lie inside the picture.
  Rgba Pixel(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  // Declared before the renderer and so destroyed after it, as the renderer was created from this
  // engine.
  testing_support::TestEngine engine;
  std::unique_ptr<platform::Renderer> renderer;
};

// Red square under a half-transparent blue one (drawn later, in a group of alpha 0.5),
// a green square behind the canvas in the world, and a hidden yellow one.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera", "backgroundColor": "#000000"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Red", "position": [-100, 0], "components": [ {"type": "RectTransform", "size": [200, 200]},
        {"type": "Image", "color": "#ff0000"} ] },
    { "name": "Group", "components": [ {"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5} ], "children": [
      { "name": "Blue", "position": [0, 0], "components": [ {"type": "RectTransform", "size": [200, 200]},
          {"type": "Image", "color": "#0000ff"} ] } ] },
    { "name": "Hidden", "active": false, "position": [300, 0], "components": [ {"type": "RectTransform", "size": [100, 100]},
        {"type": "Image", "color": "#ffff00"} ] }
  ] } ] })";

TEST_F(RendererTest, LaterChildrenDrawOnTopAndAlphaMultipliesDownTheTree) {
  engine.WriteScene("Draw", kScene);
  ASSERT_TRUE(engine->Scenes().LoadNow("Draw"));
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  // Red is centred at 540 and 200 wide, so it covers x 440 to 640; blue covers 540 to 740. The
  // samples at 460, 590 and 690 fall on red alone, on both, and on blue alone.
  Rgba onlyRed = Pixel(px, w, 640 - 180, 360);
  EXPECT_EQ(onlyRed.r, 255);
  EXPECT_EQ(onlyRed.b, 0);
  Rgba both = Pixel(px, w, 640 - 50, 360);  // blue at half alpha over red
  // Blue's own colour is opaque; the 0.5 comes from the group above it. Red keeps half of 255 and
  // blue adds half of 255, about 128 each, with 2 allowed for rounding.
  EXPECT_NEAR(both.r, 128, 2);
  EXPECT_NEAR(both.b, 128, 2);
  Rgba blueOnly = Pixel(px, w, 640 + 50, 360);  // blue at half over the black background
  EXPECT_NEAR(blueOnly.b, 128, 2);
  EXPECT_EQ(blueOnly.r, 0);
  // Hidden would cover x 890 to 990 if it were drawn; 940 is its middle.
  Rgba hidden = Pixel(px, w, 640 + 300, 360);
  EXPECT_EQ(hidden.r + hidden.g + hidden.b, 0);
}

TEST_F(RendererTest, HeadlessScreenshotsAreIdenticalRunToRun) {
  engine.WriteScene("Draw", kScene);
  ASSERT_TRUE(engine->Scenes().LoadNow("Draw"));
  engine->Step();
  std::vector<std::uint8_t> a, b;
  int w, h;
  ASSERT_TRUE(renderer->ReadPixels(a, w, h));
  // A frame passes between the two readbacks, so a picture that changed with time or frame count
  // would differ.
  engine->Step();
  ASSERT_TRUE(renderer->ReadPixels(b, w, h));
  EXPECT_EQ(a, b);
  auto file = engine.Dir() / "shot.png";
  std::string error;
  ASSERT_TRUE(renderer->Screenshot(file.string(), &error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// A 64 x 64 red picture, fully opaque or with a transparent hole in its middle.
platform::Sprite RedPicture(testing_support::TestEngine& engine, const std::string& name, bool hole) {
  std::vector<std::uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* p = px.data() + (y * 64 + x) * 4;
      p[0] = 255;
      p[1] = p[2] = 0;
      // The conditional tests the whole && chain. The hole covers 24 to 39 on both axes, 16 x 16
      // pixels, and stays red beneath its zero alpha, so a draw that ignored alpha would show red
      // there.
      p[3] = hole && x >= 24 && x < 40 && y >= 24 && y < 40 ? 0 : 255;
    }
  auto file = engine.Dir() / (name + ".png");
  std::string error;
  // EXPECT, because ASSERT returns without a value and so only compiles in functions returning
  // void.
  EXPECT_TRUE(platform::PngWriter::Write(file.string(), px.data(), 64, 64, 64 * 4, 1, &error)) << error;
  return engine->Assets().AddSprite(name, 64, 64, 72.0f / 4, file);  // 4 screen pixels a picture pixel
}

struct BlendCase {
  const char* name;
  bool hole;
  float alpha;
  bool copied;  // drawn without blending
  Rgba centre;  // at the middle of the picture, over a blue background
  Rgba edge;
};

// The engine and renderer come from RendererTest. WithParamInterface adds just the parameter,
// where TestWithParam would bring in a second ::testing::Test base.
class RendererBlendTest : public RendererTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RendererBlendTest, OnlyOpaquePicturesAtFullAlphaSkipBlending) {
  const BlendCase c = GetParam();
  auto cam = platform::SceneObject::Create("Main Camera");
  cam.AddComponent<platform::Camera>()->backgroundColor = {0, 0, 1, 1};
  cam.GetTransform().SetPosition({0, 0, -10});
  auto obj = platform::SceneObject::Create("Picture");
  auto* sr = obj.AddComponent<platform::SpriteRenderer>();
  sr->sprite = RedPicture(engine, c.name, c.hole);
  // Only the drawing colour is faded; the picture's own pixels stay as written. OpaqueFaded thus
  // shows that an opaque picture still needs blending when drawn at less than full alpha.
  sr->color.a = c.alpha;
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  // At 4 screen pixels each, the 64 picture pixels cover x 512 to 768 and the hole 608 to 672. So
  // 640 falls inside the hole and 520 on the solid part, 8 pixels from the left edge.
  for (auto [at, want] : {std::pair{640, c.centre}, std::pair{640 - 120, c.edge}}) {
    Rgba got = Pixel(px, w, at, 360);
    EXPECT_NEAR(got.r, want.r, 2) << "x " << at;
    EXPECT_NEAR(got.b, want.b, 2) << "x " << at;
  }
  // Starts as INVALID so that a query that fails is not mistaken for NONE. The mode is read after
  // the readback, when the picture has been drawn.
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  SDL_GetTextureBlendMode(renderer->TextureFor(sr->sprite), &mode);
  EXPECT_EQ(mode == SDL_BLENDMODE_NONE, c.copied);
}

// Half-faded red over blue leaves about 128 of each. Holed shows the blue background at its centre
// and plain red at its edge.
INSTANTIATE_TEST_SUITE_P(
    Pictures, RendererBlendTest,
    ::testing::Values(BlendCase{"Opaque", false, 1.0f, true, {255, 0, 0, 255}, {255, 0, 0, 255}},
                      BlendCase{"OpaqueFaded", false, 0.5f, false, {128, 0, 128, 255}, {128, 0, 128, 255}},
                      BlendCase{"Holed", true, 1.0f, false, {0, 0, 255, 255}, {255, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain picture of one colour, written where the asset build puts sprites.
void WritePlain(const std::filesystem::path& file, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Makes the sprites and 1x folders when they are not there yet; folders that exist already are
  // no error.
  std::filesystem::create_directories(file.parent_path());
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = 255;
  }
  std::string error;
  // A failed ASSERT leaves only this helper: the calling test is marked failed but goes on.
  ASSERT_TRUE(platform::PngWriter::Write(file.string(), px.data(), w, h, w * 4, 1, &error)) << error;
}

struct DensityCase {
  int width, height;
  int density;
  bool smallCopyShown;
};

// Holds no renderer, unlike RendererTest, because each case creates one with the window size it is
// about.
class RendererDensityTest : public ::testing::TestWithParam<DensityCase> {
 protected:
  testing_support::TestEngine engine;
};

TEST_P(RendererDensityTest, WindowsUpTo1280By720ShowTheOnePixelCopy) {
  const DensityCase c = GetParam();
  // The full-density picture is red, its copy at half the density green.
  WritePlain(engine.Dir() / "sprites" / "plain.png", 64, 64, 255, 0, 0);
  // The copy has the same file name, in a 1x folder beside the full picture. AddSprite below is
  // given the full picture's path alone, so finding the copy is left to the renderer.
  WritePlain(engine.Dir() / "sprites" / "1x" / "plain.png", 32, 32, 0, 255, 0);
  platform::Renderer::Options o;
  o.width = c.width;
  o.height = c.height;
  std::string error;
  auto renderer = platform::Renderer::Create(*engine, o, &error);
  ASSERT_TRUE(renderer) << error;
  EXPECT_EQ(renderer->ArtDensity(), c.density);
  auto cam = platform::SceneObject::Create("Main Camera");
  cam.AddComponent<platform::Camera>();
  cam.GetTransform().SetPosition({0, 0, -10});
  auto obj = platform::SceneObject::Create("Plain");
  // The sprite is declared as 64 x 64 at 32 pixels a unit whichever file is shown, so it covers 2
  // x 2 units around the origin, in the middle of the window for all the sizes tested.
  obj.AddComponent<platform::SpriteRenderer>()->sprite =
      engine->Assets().AddSprite("plain", 64, 64, 32, engine.Dir() / "sprites" / "plain.png");
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  const std::uint8_t* centre =
      px.data() + (static_cast<std::size_t>(h / 2) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)) * 4;
  EXPECT_EQ(centre[1] > 200, c.smallCopyShown);
  EXPECT_EQ(centre[0] > 200, !c.smallCopyShown);
}

// Width and height count separately: 1280 x 960 is no wider than the first case, but being taller
// than 720 it gets density 2 and the red picture.
INSTANTIATE_TEST_SUITE_P(Windows, RendererDensityTest,
                         ::testing::Values(DensityCase{1280, 720, 1, true}, DensityCase{960, 540, 1, true},
                                           DensityCase{1920, 1080, 2, false}, DensityCase{1280, 960, 2, false}));

// At the default 1280 x 720 a 1x copy would be preferred. None is written here, so the renderer
// has to fall back to the full picture.
TEST_F(RendererTest, APictureWithoutASmallCopyIsShownAtFullDensity) {
  WritePlain(engine.Dir() / "sprites" / "only.png", 64, 64, 255, 0, 0);
  auto cam = platform::SceneObject::Create("Main Camera");
  cam.AddComponent<platform::Camera>();
  cam.GetTransform().SetPosition({0, 0, -10});
  auto obj = platform::SceneObject::Create("Only");
  obj.AddComponent<platform::SpriteRenderer>()->sprite =
      engine->Assets().AddSprite("only", 64, 64, 32, engine.Dir() / "sprites" / "only.png");
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);
}

// Scenes A and B each show their own picture; a persistent object shows a third.
const char* kPictureScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "name": "Thing", "components": [ {"type": "SpriteRenderer", "sprite": "%s"} ] } ] })";

// The scene text holds a single %s, for the sprite's name, and must contain no other percent sign.
// snprintf cuts the result at 511 characters, which would leave broken JSON, so names have to stay
// short.
std::string PictureScene(const char* sprite) {
  char buf[512];
  std::snprintf(buf, sizeof buf, kPictureScene, sprite);
  return buf;
}

TEST_F(RendererTest, TexturesOfAnUnloadedSceneAreFreedAndComeBackWhenShownAgain) {
  for (const char* n : {"pic_a", "pic_b", "pic_keep"}) {
    WritePlain(engine.Dir() / "sprites" / (std::string(n) + ".png"), 16, 16, 255, 0, 0);
    engine->Assets().AddSprite(n, 16, 16, 32, engine.Dir() / "sprites" / (std::string(n) + ".png"));
  }
  engine.WriteScene("A", PictureScene("pic_a"));
  engine.WriteScene("B", PictureScene("pic_b"));
  ASSERT_TRUE(engine->Scenes().LoadNow("A"));
  auto keep = platform::SceneObject::Create("Keep");
  keep.AddComponent<platform::SpriteRenderer>()->sprite = engine->Assets().FindSprite("pic_keep");
  // Carries the object through the scene changes below, so its picture stays in use and remains
  // one of the two textures counted each time.
  platform::SceneObject::DontDestroyOnLoad(keep);
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  // pic_a and pic_keep. pic_b is registered by now, but nothing has shown it, so it has no
  // texture.
  EXPECT_EQ(renderer->SpriteTextureCount(), 2u);
  ASSERT_TRUE(engine->Scenes().LoadNow("B"));
  engine->Step();
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_EQ(renderer->SpriteTextureCount(), 2u);  // pic_a went, pic_b came, pic_keep stayed
  // Loads A, B and A again. Each change must free one picture and bring one back; if the old one
  // stayed, the count would reach 3.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(engine->Scenes().LoadNow(i % 2 ? "B" : "A"));
    engine->Step();
    ASSERT_TRUE(renderer->ReadPixels(px, w, h));
    EXPECT_EQ(renderer->SpriteTextureCount(), 2u) << "change " << i;
  }
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);  // the picture is drawn after coming back
}

// An asynchronous load hands the scene's pictures to the decoder when it has read the
// file; the first frame then shows them, and a picture that cannot be read is still
// reported by name.
TEST_F(RendererTest, AnAsynchronousLoadDecodesTheScenesPicturesAheadOfItsFirstFrame) {
  WritePlain(engine.Dir() / "sprites" / "pic_a.png", 16, 16, 255, 0, 0);
  engine->Assets().AddSprite("pic_a", 16, 16, 32, engine.Dir() / "sprites" / "pic_a.png");
  engine->Assets().AddSprite("pic_gone", 16, 16, 32, engine.Dir() / "sprites" / "pic_gone.png");
  engine.WriteScene("A", PictureScene("pic_a"));
  engine.WriteScene("Gone", PictureScene("pic_gone"));
  auto op = engine->Scenes().LoadAsync("A", platform::LoadSceneMode::Single);
  engine->Step();
  // After one step the scene's file has been read and its one picture handed over, but nothing has
  // taken it yet.
  EXPECT_EQ(renderer->PrefetchPending(), 1u);
  // The number of steps is limited so that a load that never finishes fails the assert below
  // instead of hanging the test.
  for (int i = 0; i < 3 && !op->isDone; ++i) engine->Step();
  ASSERT_TRUE(op->isDone);
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);
  // Showing the picture took it from the decoder, so nothing is left waiting.
  EXPECT_EQ(renderer->PrefetchPending(), 0u);

  op = engine->Scenes().LoadAsync("Gone", platform::LoadSceneMode::Single);
  for (int i = 0; i < 4 && !op->isDone; ++i) engine->Step();
  ASSERT_TRUE(op->isDone);
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  // The file of pic_gone was never written. The load still completes: a missing picture is only
  // logged, and its prefetch must not stay pending.
  EXPECT_TRUE(platform::Log::Contains("Sprite 'pic_gone' cannot be loaded from"));
  EXPECT_EQ(renderer->PrefetchPending(), 0u);
}

// The pictures of the templates a scene places (and of templates inside those) are
// decoded ahead too; a template that cannot be read is reported once, by the build.
TEST_F(RendererTest, AnAsynchronousLoadDecodesThePicturesOfItsTemplatesAhead) {
  for (const char* n : {"pic_a", "pic_inner"}) {
    WritePlain(engine.Dir() / "sprites" / (std::string(n) + ".png"), 16, 16, 255, 0, 0);
    engine->Assets().AddSprite(n, 16, 16, 32, engine.Dir() / "sprites" / (std::string(n) + ".png"));
  }
  // pic_inner is named only in Inner, which the scene reaches through Outer, so it is found only
  // by following templates inside templates.
  engine.WritePrefab("props/Inner",
                     R"({ "name": "Inner", "components": [ {"type": "SpriteRenderer", "sprite": "pic_inner"} ] })");
  engine.WritePrefab("props/Outer",
                     R"({ "name": "Outer", "components": [ {"type": "SpriteRenderer", "sprite": "pic_a"} ],
      "children": [ { "prefab": "props/Inner" } ] })");
  // The text breaks off after the name, so it cannot be parsed.
  engine.WritePrefab("props/Broken", R"({ "name": )");
  engine.WriteScene("T", R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "prefab": "props/Outer" }, { "prefab": "props/Outer", "name": "Again" } ] })");
  engine.WriteScene("Bad", R"({ "objects": [ { "prefab": "props/Broken" } ] })");
  auto op = engine->Scenes().LoadAsync("T", platform::LoadSceneMode::Single);
  engine->Step();
  // The scene places Outer twice, yet its pictures count once: pic_a and pic_inner make 2, not 4.
  EXPECT_EQ(renderer->PrefetchPending(), 2u);
  for (int i = 0; i < 3 && !op->isDone; ++i) engine->Step();
  ASSERT_TRUE(op->isDone);
  EXPECT_TRUE(op->error.empty()) << op->error;
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);

  // Only lines logged after this mark are counted, so nothing from the first load gets in.
  const std::size_t mark = platform::Log::Mark();
  op = engine->Scenes().LoadAsync("Bad", platform::LoadSceneMode::Single);
  for (int i = 0; i < 4 && !op->isDone; ++i) engine->Step();
  ASSERT_TRUE(op->isDone);
  // Unlike a missing picture, a broken template gives the operation an error, although isDone is
  // still reached.
  EXPECT_FALSE(op->error.empty());
  // Log::Contains could not tell one report from two, so the matching lines are counted.
  std::size_t reports = 0;
  for (const auto& line : platform::Log::LinesSince(mark))
    if (line.find("Template 'props/Broken'") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1u);
}

// A scene loaded asynchronously in place of another: the gone scene's pictures go (before
// the new ones are uploaded), but one both show is kept, not read again (its file is
// gone by then, which would be reported).
TEST_F(RendererTest, AnAsynchronousChangeKeepsThePicturesBothScenesShow) {
  for (const char* n : {"pic_a", "pic_b", "pic_both"}) {
    WritePlain(engine.Dir() / "sprites" / (std::string(n) + ".png"), 16, 16, 255, 0, 0);
    engine->Assets().AddSprite(n, 16, 16, 32, engine.Dir() / "sprites" / (std::string(n) + ".png"));
  }
  // Joins the name into the JSON as it is, so it must not contain quotes or backslashes. The two
  // scenes differ in the picture of Only and share pic_both.
  auto scene = [](const char* only) {
    return std::string(R"({ "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
      { "name": "Only", "components": [ {"type": "SpriteRenderer", "sprite": ")") +
           only + R"("} ] },
      { "name": "Both", "components": [ {"type": "SpriteRenderer", "sprite": "pic_both"} ] } ] })";
  };
  engine.WriteScene("A", scene("pic_a"));
  engine.WriteScene("B", scene("pic_b"));
  ASSERT_TRUE(engine->Scenes().LoadNow("A"));
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_EQ(renderer->SpriteTextureCount(), 2u);
  // Removed only now, after the readback has made its texture; earlier, scene A itself could not
  // have shown it.
  std::filesystem::remove(engine.Dir() / "sprites" / "pic_both.png");
  auto op = engine->Scenes().LoadAsync("B", platform::LoadSceneMode::Single);
  for (int i = 0; i < 4 && !op->isDone; ++i) engine->Step();
  ASSERT_TRUE(op->isDone);
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_FALSE(platform::Log::Contains("cannot be loaded")) << "the picture both scenes show was read again";
  EXPECT_EQ(renderer->SpriteTextureCount(), 2u);  // pic_a went, pic_b came
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);
}

// A renderer that draws every frame, as in a window, over an empty scene; red pictures.
class PreparedSceneTest : public RendererTest {
 protected:
  // Stands in for RendererTest's SetUp and does not call it, as that would create a renderer
  // without the option set here.
  void SetUp() override {
    platform::Renderer::Options options;
    // With this set, stepping is enough to draw, so the tests below can wait for textures without
    // a readback.
    options.drawEveryFrame = true;
    std::string error;
    renderer = platform::Renderer::Create(*engine, options, &error);
    ASSERT_TRUE(renderer) << error;
    engine.WriteScene("Empty", R"({ "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] } ] })");
    // This scene shows no picture, so the textures counted later come from what the tests prepare
    // or load.
    ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
    engine->Step();
  }
  void AddPictures(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      WritePlain(engine.Dir() / "sprites" / (std::string(n) + ".png"), 16, 16, 255, 0, 0);
      engine->Assets().AddSprite(n, 16, 16, 32, engine.Dir() / "sprites" / (std::string(n) + ".png"));
    }
  }
  // Steps frames until `done` (the decoder's workers are waited for by their results, not
  // by the clock); false when it never is.
  bool StepUntil(const std::function<bool()>& done) {
    // The condition is tested before each step and once more after the last. With 1 ms of sleep a
    // step, giving up takes at least 20 seconds; the sleep also leaves the decoder's threads time
    // to work.
    for (int i = 0; i < 20000 && !done(); ++i) {
      engine->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

// A renderer drawing every frame uploads the pictures of a prepared scene while the
// current one still shows: the load that follows reads no file (the pictures are gone by
// then, which would be reported), also for an object shown only from a later frame.
// What a prepared scene that never came uploaded goes soon after the next scene change
// (half a second of frames, as its decodes would).
TEST_F(PreparedSceneTest, ItsPicturesAreUploadedBeforeItsLoadAndFreedIfItDoesNotCome) {
  AddPictures({"pic_a", "pic_b"});
  engine.WriteScene("A", R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "name": "Thing", "components": [ {"type": "SpriteRenderer", "sprite": "pic_a"} ] },
    { "name": "Later", "active": false, "components": [ {"type": "SpriteRenderer", "sprite": "pic_b"} ] } ] })");
  engine.WriteScene("B", PictureScene("pic_b"));
  // Waits for at least this many textures, then asks for exactly this many. Waiting for equality
  // alone could run through all the steps if two uploads in one frame passed the number.
  auto uploadedAhead = [&](std::size_t count) {
    return StepUntil([&] { return renderer->SpriteTextureCount() >= count; }) &&
           renderer->SpriteTextureCount() == count;
  };

  ASSERT_TRUE(engine->Scenes().Prepare("B"));
  ASSERT_TRUE(uploadedAhead(1));
  // Empty is loaded in place of the prepared B, which makes B the scene that never came.
  ASSERT_TRUE(engine->Scenes().Load("Empty", platform::LoadSceneMode::Single));
  // 31 steps outlast the half second of frames that an unused picture is kept after the change.
  for (int i = 0; i < 31; ++i) engine->Step();
  EXPECT_EQ(renderer->SpriteTextureCount(), 0u) << "the picture of the scene that did not come stays";

  ASSERT_TRUE(engine->Scenes().Prepare("A"));
  // Both pictures are expected, pic_b too, although the object that shows it is inactive in the
  // scene.
  ASSERT_TRUE(uploadedAhead(2));
  std::filesystem::remove(engine.Dir() / "sprites" / "pic_a.png");
  std::filesystem::remove(engine.Dir() / "sprites" / "pic_b.png");
  ASSERT_TRUE(engine->Scenes().Load("A", platform::LoadSceneMode::Single));
  engine->Step();
  engine->Step();
  // With Thing hidden, red at the centre can only come from the object created next. Its picture
  // was uploaded ahead but has not been drawn before, so this shows that it was kept for later
  // use.
  platform::SceneObject::Find("Thing").SetActive(false);
  auto later = platform::SceneObject::Create("Later");  // shown from the third frame
  later.AddComponent<platform::SpriteRenderer>()->sprite = engine->Assets().FindSprite("pic_b");
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_FALSE(platform::Log::Contains("cannot be loaded")) << "a prepared picture was read again";
  EXPECT_GT(Pixel(px, w, 640, 360).r, 200);
  // The same wait that freed B's picture must free nothing now that A has come, not even pic_a,
  // whose object is hidden.
  for (int i = 0; i < 31; ++i) engine->Step();
  EXPECT_EQ(renderer->SpriteTextureCount(), 2u) << "a picture the scene drew went while it is loaded";
}

// A scratch card reads its cover's pixels rather than drawing it: a prepared scene leaves
// that picture decoded for the card (no texture of it, and no file read when the card
// wakes), while what the scene draws is uploaded ahead.
TEST_F(PreparedSceneTest, AScratchCardsCoverIsLeftDecodedForItsRead) {
  AddPictures({"pic_a", "pic_cover"});
  engine.WriteScene("Card", R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "name": "Thing", "components": [ {"type": "SpriteRenderer", "sprite": "pic_a"} ] },
    { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
      { "name": "Card", "components": [ {"type": "RectTransform", "size": [100, 100]},
                                        {"type": "ScratchCard", "cover": "pic_cover"} ] } ] } ] })");
  ASSERT_TRUE(engine->Scenes().Prepare("Card"));
  // Ends when pic_a is a texture and at most one decode, the cover's, is left. More than one
  // texture also ends the wait, so that the next check can report it.
  StepUntil([&] { return renderer->SpriteTextureCount() >= 1 && renderer->PrefetchPending() <= 1; });
  EXPECT_EQ(renderer->SpriteTextureCount(), 1u) << "the cover was uploaded as a texture";
  std::filesystem::remove(engine.Dir() / "sprites" / "pic_a.png");
  std::filesystem::remove(engine.Dir() / "sprites" / "pic_cover.png");
  ASSERT_TRUE(engine->Scenes().Load("Card", platform::LoadSceneMode::Single));
  engine->Step();
  // The two messages belong to different paths: this one to the card reading its cover's pixels,
  // the next to a sprite's texture being loaded.
  EXPECT_FALSE(platform::Log::Contains("cannot be read")) << "the card read its cover from the file";
  EXPECT_FALSE(platform::Log::Contains("cannot be loaded"));
}

TEST_F(RendererTest, ASceneLoadedAgainKeepsItsTextures) {
  WritePlain(engine.Dir() / "sprites" / "pic_a.png", 16, 16, 255, 0, 0);
  // The handle is kept because TextureFor takes a sprite, while the scene knows it only by name.
  const auto sprite = engine->Assets().AddSprite("pic_a", 16, 16, 32, engine.Dir() / "sprites" / "pic_a.png");
  engine.WriteScene("A", PictureScene("pic_a"));
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->Scenes().LoadNow("A"));
  engine->Step();
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  SDL_Texture* first = renderer->TextureFor(sprite);
  // The scene replaces itself: its objects go and are built anew, but the picture they show is the
  // same, so its texture has to outlast the old objects.
  ASSERT_TRUE(engine->Scenes().LoadNow("A"));
  engine->Step();
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  EXPECT_EQ(renderer->TextureFor(sprite), first);
  EXPECT_EQ(renderer->SpriteTextureCount(), 1u);
}

}  // namespace
