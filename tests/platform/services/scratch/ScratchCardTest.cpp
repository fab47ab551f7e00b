#include "platform/services/scratch/ScratchCard.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/automation/ScriptRunner.h"
#include "platform/reflect/Arg.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/RenderedEngine.h"

using platform::RawPointer;
using platform::SceneObject;
using platform::ScratchCard;

namespace {

// A 400 x 300 card in the middle of the screen and a tool at the left that drags.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [0, 0, 1, 1]} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Card", "components": [ {"type": "RectTransform", "size": [400, 300]},
        {"type": "ScratchCard", "cover": "cover", "brushRadius": 30} ] },
    { "name": "Tool", "position": [-450, 0], "components": [ {"type": "RectTransform", "size": [80, 80]},
        {"type": "Image"},
        {"type": "EventTrigger", "onDrag": [ {"component": "Image", "op": "SetNativeSize"} ]} ] }
  ] } ] })";

class ScratchCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A real picture, so that the drawn cover can be checked too: 200 x 150 red.
    auto file = engine.Test().Dir() / "cover.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    engine->Assets().AddSprite("cover", 200, 150, 200, file);
    engine->Assets().AddSprite("other", 64, 64);
    engine.Test().WriteScene("Spa", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Spa"));
    engine->Step();
    card = SceneObject::Find("Card").GetComponent<ScratchCard>();
    ASSERT_NE(card, nullptr);
    card->onEraseProgress.AddListener([this](const platform::Arg& a) { reports.push_back(std::get<float>(a)); });
  }

  void Move(float x, float y) {
    engine.Events().Queue(engine.At(RawPointer::Phase::Move, x, y));
    engine->Step();
  }
  // Presses at `from`, then drags through every point (one pointer event a frame).
  void Drag(std::pair<float, float> from, const std::vector<std::pair<float, float>>& path) {
    engine.Events().Queue(engine.At(RawPointer::Phase::Down, from.first, from.second));
    engine->Step();
    engine.Events().QueueBeginDrag();
    for (auto [x, y] : path) Move(x, y);
    auto [x, y] = path.empty() ? from : path.back();
    engine.Events().Queue(engine.At(RawPointer::Phase::Up, x, y));
    engine->Step();
  }
  // Back and forth over the whole card (and past its edges), in steps of `step` pixels.
  static std::vector<std::pair<float, float>> Rows(float step) {
    std::vector<std::pair<float, float>> path;
    bool right = true;
    for (float y = -170; y <= 170; y += 40, right = !right)
      for (float x = -230; x <= 230; x += step) path.push_back({right ? x : -x, y});
    return path;
  }

  testing_support::RenderedEngine engine;
  ScratchCard* card = nullptr;
  std::vector<float> reports;
};

TEST_F(ScratchCardTest, DragsOnTheCardEraseItToTheLastCell) {
  ASSERT_EQ(card->Mask().Width(), 200);
  auto path = Rows(30);
  std::size_t at85 = 0;
  Drag({-190, -140}, path);
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(reports[i], reports[i - 1]);
    }
    if (!at85 && reports[i] >= 0.85f) at85 = i + 1;
  }
  EXPECT_GT(at85, 0u) << "progress passed 0.85 on the way";
  EXPECT_LT(at85, reports.size());
  EXPECT_EQ(reports.back(), 1.0f);
  EXPECT_EQ(card->Progress(), 1.0f);
  EXPECT_EQ(card->Mask().ClearedCount(), card->Mask().Recount());
}

TEST_F(ScratchCardTest, FastStrokesLeaveNoGaps) {
  // Eight long jumps across the card's middle: stamping only at the event points would
  // leave most of the band covered.
  Drag({-190, 0}, {{-100, 0}, {0, 0}, {100, 0}, {190, 0}});
  const auto& m = card->Mask();
  for (int x = 5; x < 195; ++x) EXPECT_FALSE(m.Covered(x, 75)) << "column " << x;
}

TEST_F(ScratchCardTest, NothingIsErasedWhileTheGateIsClosed) {
  const std::vector<std::pair<float, float>> stroke = {{-100, -50}, {0, 0}, {100, 50}, {150, 100}};
  bool open = false;
  card->SetGate([&] { return open; });
  Drag({-150, -100}, stroke);
  EXPECT_EQ(card->Progress(), 0.0f);
  EXPECT_TRUE(reports.empty());

  card->eraseEnabled = false;
  open = true;
  Drag({-150, -100}, stroke);
  EXPECT_EQ(card->Progress(), 0.0f);

  card->eraseEnabled = true;
  Drag({-150, -100}, stroke);
  EXPECT_GT(card->Progress(), 0.2f);
}

TEST_F(ScratchCardTest, ANewCoverOrAResetCoversTheCardAgain) {
  Drag({0, 0}, {{50, 0}});
  ASSERT_GT(card->Progress(), 0.0f);
  reports.clear();

  card->SetCover(engine->Assets().FindSprite("other"));
  EXPECT_EQ(card->Progress(), 0.0f);
  EXPECT_EQ(card->Mask().Width(), 64);
  ASSERT_EQ(reports, std::vector<float>{0.0f});

  Drag({0, 0}, {{50, 0}});
  EXPECT_GT(card->Progress(), 0.0f);
  card->CallOperation("ResetCover");
  EXPECT_EQ(card->Progress(), 0.0f);
  EXPECT_EQ(reports.back(), 0.0f);
}

TEST_F(ScratchCardTest, AToolDraggedAcrossTheCardErasesUnderTheFinger) {
  std::vector<std::pair<float, float>> across;
  for (float x = -420; x <= 150; x += 30) across.push_back({x, 0});
  Drag({-450, 0}, across);
  EXPECT_GT(card->Progress(), 0.1f);
  EXPECT_FALSE(card->Mask().Covered(100, 75));  // the card's centre
  EXPECT_TRUE(card->Mask().Covered(190, 75));   // right of where the finger stopped

  card->ResetCover();
  card->eraseUnderOtherDrags = false;
  Drag({-450, 0}, across);
  EXPECT_EQ(card->Progress(), 0.0f);
}

TEST_F(ScratchCardTest, AutomationRubsTheCardWithTheTool) {
  platform::ScriptRunner runner(*engine, &engine.Renderer());
  std::string failure;
  EXPECT_EQ(runner.RunText("rub Tool on Card events 30 radius 1.5\n"
                           "expect value Card:ScratchCard.progress > 0.2\n",
                           "rub.script", &failure),
            0)
      << failure;
}

TEST_F(ScratchCardTest, TheDrawnCoverIsTransparentWhereErased) {
  auto before = engine.Read();
  const std::uint8_t* centre = before.At(640, 360);
  EXPECT_GT(centre[0], 200);  // red cover
  EXPECT_LT(centre[2], 50);

  Drag({-10, 0}, {{10, 0}});
  auto after = engine.Read();
  centre = after.At(640, 360);
  EXPECT_LT(centre[0], 50);  // the blue background shows through
  EXPECT_GT(centre[2], 200);
  const std::uint8_t* edge = after.At(640 + 150, 360 + 100);
  EXPECT_GT(edge[0], 200);
  EXPECT_LT(edge[2], 50);
}

TEST_F(ScratchCardTest, AnUnreadableCoverIsReportedAndTheCardStillMeasures) {
  engine->Assets().AddSprite("broken", 100, 100, 200, engine.Test().Dir() / "missing.png");
  card->SetCover(engine->Assets().FindSprite("broken"));
  EXPECT_TRUE(platform::Log::Contains("cover 'broken' cannot be read from"));
  EXPECT_TRUE(platform::Log::Contains("missing.png"));
  Drag({0, 0}, {{40, 0}});
  EXPECT_GT(card->Progress(), 0.0f);
  engine->Step();  // drawing a card without pixels is fine
}

// The renderer uploads only the rows a picture reports as changed: strokes drawn between
// frames in different places, and a reset, must all reach the screen.
TEST_F(ScratchCardTest, EveryStrokeAndAResetReachTheDrawnCover) {
  auto red = [](const std::uint8_t* p) { return p[0] > 200 && p[2] < 50; };
  Drag({-120, 80}, {{-100, 80}});
  engine.Read();
  Drag({120, -80}, {{100, -80}});
  auto both = engine.Read();
  EXPECT_FALSE(red(both.At(640 - 110, 360 - 80)));  // the first stroke is still cut out
  EXPECT_FALSE(red(both.At(640 + 110, 360 + 80)));
  EXPECT_TRUE(red(both.At(640, 360)));
  card->ResetCover();
  engine->Step();
  auto whole = engine.Read();
  EXPECT_TRUE(red(whole.At(640 - 110, 360 - 80)));
  EXPECT_TRUE(red(whole.At(640 + 110, 360 + 80)));
}

TEST_F(ScratchCardTest, APictureReportsOnlyTheRowsAStrokeChanged) {
  card->Picture();  // shown once: later views report changes since then
  auto same = card->Picture();
  EXPECT_EQ(same.changedBottom, same.changedTop);
  Drag({-10, 0}, {{10, 0}});
  auto v = card->Picture();
  ASSERT_GT(v.changedBottom, v.changedTop);
  // A brush of 30 layout units on a card 300 high and 150 cells high: about 30 rows
  // around the middle one.
  EXPECT_LE(v.changedTop, 75);
  EXPECT_GE(v.changedBottom, 75);
  EXPECT_LT(v.changedBottom - v.changedTop, 40);
  card->ResetCover();
  auto reset = card->Picture();
  EXPECT_TRUE(reset.changedBottom < 0 || (reset.changedTop == 0 && reset.changedBottom == reset.height));
}

// A card draws its cover from the art the renderer draws (here the 1x copy, for a
// 1280 x 720 picture), whether an asynchronous load decoded it ahead or the card read it
// at once; without a renderer it reads the picture file itself.
TEST(ScratchCardArtTest, TheCoverComesFromTheRenderersArtHoweverTheSceneWasLoaded) {
  auto plain = [](const std::filesystem::path& file, int side, Uint8 r, Uint8 g) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
  };
  const char* scene = R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
      { "name": "Card", "components": [ {"type": "RectTransform", "size": [64, 64]},
          {"type": "ScratchCard", "cover": "mask"} ] } ] } ] })";
  auto firstPixel = [] {
    auto* card = SceneObject::Find("Card").GetComponent<ScratchCard>();
    EXPECT_NE(card, nullptr);
    if (!card) return std::vector<int>{};
    platform::PixelPicture::View v = card->Picture();
    if (!v.rgba) return std::vector<int>{};
    return std::vector<int>{v.rgba[0], v.rgba[1], v.rgba[2]};
  };
  const std::vector<int> red{255, 0, 0}, green{0, 255, 0};
  for (bool async : {false, true}) {
    testing_support::RenderedEngine engine;
    plain(engine.Test().Dir() / "sprites" / "mask.png", 64, 255, 0);
    plain(engine.Test().Dir() / "sprites" / "1x" / "mask.png", 32, 0, 255);
    engine->Assets().AddSprite("mask", 64, 64, 200, engine.Test().Dir() / "sprites" / "mask.png");
    engine.Test().WriteScene("Card", scene);
    if (async) {
      auto op = engine->Scenes().LoadAsync("Card", platform::LoadSceneMode::Single);
      for (int i = 0; i < 4 && !op->isDone; ++i) engine->Step();
      ASSERT_TRUE(op->isDone);
    } else {
      ASSERT_TRUE(engine->Scenes().LoadNow("Card"));
    }
    engine->Step();
    EXPECT_EQ(firstPixel(), green) << (async ? "asynchronous" : "at once");
  }
  testing_support::TestEngine bare;
  plain(bare.Dir() / "sprites" / "mask.png", 64, 255, 0);
  plain(bare.Dir() / "sprites" / "1x" / "mask.png", 32, 0, 255);
  bare->Assets().AddSprite("mask", 64, 64, 200, bare.Dir() / "sprites" / "mask.png");
  bare.WriteScene("Card", scene);
  ASSERT_TRUE(bare->Scenes().LoadNow("Card"));
  bare->Step();
  EXPECT_EQ(firstPixel(), red);
}

}  // namespace
