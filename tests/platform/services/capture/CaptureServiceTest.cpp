/*
 * Takes screen captures of a small rendered scene and checks the saved PNG, the pixels handed
 * back, the file name and the reported errors. The fixture loads the scene, fixes the clock, draws
 * one frame and installs the capture service with the renderer; tests then capture directly,
 * through a callback or through the scene's component. Saved files are loaded again with SDL_image
 * and compared at chosen window points. Each test's pictures go to a temporary folder that is
 * removed afterwards.
 */
#include "platform/services/capture/CaptureService.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/gui/GuiLayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/capture/ScreenCapture.h"
#include "tests/support/RenderedEngine.h"

namespace fs = std::filesystem;
using platform::CaptureResult;
using platform::CaptureService;
using platform::SceneObject;

namespace {

// A blue screen with a white square in the middle, and a capture component.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [0, 0, 1, 1]} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Square", "components": [ {"type": "RectTransform", "size": [200, 200]}, {"type": "Image"} ] } ] },
  { "name": "Camera Button", "components": [ {"type": "ScreenCapture"} ] } ] })";

platform::EngineOptions WithPictures(const fs::path& dir) {
  platform::EngineOptions o;
  o.picturesDir = dir;
  return o;
}

class CaptureServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.Test().WriteScene("Decor", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Decor"));
    // A fixed time makes the file names predictable, and lets two captures fall within the same
    // second.
    engine->Clock().Set({2026, 12, 23, 14, 5, 9});
    engine->Step();
    capture = &CaptureService::Install(*engine, engine.Renderer());
  }
  // The pixel at a window point of a saved picture.
  static std::array<int, 3> PixelOf(const fs::path& png, int x, int y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    // EXPECT does not stop the helper, so an unreadable file gives {0, 0, 0} here instead of a
    // null access below.
    if (!raw) return {};
    // Converted so that the bytes lie as R, G, B, A whatever format the PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // Rows are pitch bytes apart, which may exceed width * 4; the pixel at (640, 360) starts at
    // 360 * pitch + 2560.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    std::array<int, 3> rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return rgb;
  }

  // Has to stay above engine, whose initializer reads it: members are built in the order of
  // declaration. The process id keeps test processes running side by side out of each other's
  // folder.
  fs::path pictures = fs::temp_directory_path() / ("sleepover-pictures-" + std::to_string(::getpid()));
  testing_support::RenderedEngine engine{WithPictures(pictures)};
  CaptureService* capture = nullptr;

  void TearDown() override { fs::remove_all(pictures); }
};

TEST_F(CaptureServiceTest, SavesTheWholeFrameAsAPngNamedAfterTheClock) {
  CaptureResult r = capture->CaptureNow();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.file, pictures / "Sleepover" / "Sleepover_2026-12-23_14-05-09.png");
  SDL_Surface* png = IMG_Load(r.file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  SDL_FreeSurface(png);
  // The middle of the 1280 x 720 frame lies in the white square, while (20, 20) shows the blue
  // background.
  EXPECT_EQ(PixelOf(r.file, 640, 360), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(PixelOf(r.file, 20, 20), (std::array<int, 3>{0, 0, 255}));
  EXPECT_TRUE(platform::Log::Contains("Screen capture saved: " + r.file.string()));
}

TEST_F(CaptureServiceTest, ASavedPictureCarriesItsPixelsAFailedOneNone) {
  CaptureResult r = capture->CaptureNow();
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_TRUE(r.rgba);
  ASSERT_EQ(r.rgba->size(), static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
  // The returned pixels are packed rows without padding, so at a width of 1280 the centre starts
  // at byte (360 * 1280 + 640) * 4 = 1845760.
  const std::uint8_t* centre = r.rgba->data() + (360 * static_cast<std::size_t>(r.width) + 640) * 4;
  const std::uint8_t* corner = r.rgba->data() + (20 * static_cast<std::size_t>(r.width) + 20) * 4;
  EXPECT_EQ((std::array<int, 3>{centre[0], centre[1], centre[2]}), PixelOf(r.file, 640, 360));
  EXPECT_EQ((std::array<int, 3>{corner[0], corner[1], corner[2]}), PixelOf(r.file, 20, 20));

  // The first capture made a real Sleepover folder, which has to go before a plain file can take
  // its name.
  fs::remove_all(pictures);
  fs::create_directories(pictures);
  std::ofstream(pictures / "Sleepover") << "a file where the folder should be";
  CaptureResult failed = capture->CaptureNow();
  EXPECT_FALSE(failed.ok);
  EXPECT_FALSE(failed.rgba);
}

TEST_F(CaptureServiceTest, TwoCapturesInOneSecondKeepBothPictures) {
  CaptureResult first = capture->CaptureNow(), second = capture->CaptureNow();
  ASSERT_TRUE(first.ok && second.ok);
  EXPECT_EQ(second.file.filename(), "Sleepover_2026-12-23_14-05-09_2.png");
  EXPECT_TRUE(fs::exists(first.file));
  // One second later the plain name is free again, so no suffix is expected.
  engine->Clock().Set({2026, 12, 23, 14, 5, 10});
  EXPECT_EQ(capture->CaptureNow().file.filename(), "Sleepover_2026-12-23_14-05-10.png");
}

TEST_F(CaptureServiceTest, AnUnwritableFolderIsReportedToTheCallerAndTheLog) {
  fs::create_directories(pictures);
  std::ofstream(pictures / "Sleepover") << "a file where the folder should be";
  CaptureResult r;
  // No frame is stepped between this call and the checks, so the callback must have run by the
  // time Capture returns.
  capture->Capture([&](const CaptureResult& got) { r = got; });
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find((pictures / "Sleepover").string()), std::string::npos) << r.error;
  EXPECT_TRUE(platform::Log::Contains("Screen capture failed: " + r.error));
}

TEST_F(CaptureServiceTest, WithoutARendererACaptureFails) {
  testing_support::TestEngine bare;
  CaptureResult r = CaptureService::Of(*bare).CaptureNow();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("without a renderer"), std::string::npos);
}

TEST_F(CaptureServiceTest, TheComponentCapturesTheFrameAsDrawnAfterItsGuiPass) {
  // The GUI draws a black label over the square; the capture, asked for in the frame that
  // hides the square, shows both changes.
  auto& gui = platform::GuiLayer::Install(*engine, engine.Renderer());
  gui.AddPanel([](platform::Gui& g) { g.Label({600, 300, 80, 20}, "####", 30, {0, 0, 0, 1}); });
  auto* camera = SceneObject::Find("Camera Button").GetComponent<platform::ScreenCapture>();
  std::string saved;
  camera->onSaved.AddListener([&](const platform::Arg& a) { saved = std::get<std::string>(a); });
  // The request is made in the Motion phase, before the frame is drawn, so the picture can be
  // saved only later in the same Step.
  int hook = engine->AddHook(platform::FramePhase::Motion, [&] {
    SceneObject::Find("Square").SetActive(false);
    camera->CallOperation("CaptureScreen");
    EXPECT_TRUE(saved.empty());  // not before the frame is drawn
  });
  engine->Step();
  // The hook refers to locals of this test and would ask for another capture on each further step.
  engine->RemoveHook(hook);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(camera->LastResult().file, saved);
  EXPECT_EQ(camera->Captures(), 1);
  // Inside the square's former area but below the label, so only hiding the square can turn it
  // blue.
  EXPECT_EQ(PixelOf(saved, 660, 360), (std::array<int, 3>{0, 0, 255}));  // the square is gone
  // A point within the label's rectangle. The background there has full blue, so any black from
  // the text lowers that channel; a partly covered pixel is enough.
  auto label = PixelOf(saved, 612, 312);
  EXPECT_LT(label[2], 255) << "the GUI's label is in the picture";
}

}  // namespace
