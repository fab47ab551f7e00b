#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/render/PngWriter.h"
#include "tests/support/TestEngine.h"

namespace {

void WritePlain(const std::filesystem::path& file, int side, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::filesystem::create_directories(file.parent_path());
  std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 255);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
  }
  std::string error;
  ASSERT_TRUE(platform::PngWriter::Write(file.string(), px.data(), side, side, side * 4, 1, &error)) << error;
}

// The first pixel's red, green and blue.
std::array<int, 3> Rgb(SDL_Surface* s) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_LockSurface(s);
  Uint32 v = 0;
  std::memcpy(&v, s->pixels, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

class PictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePlain(dir / "pic.png", 8, 255, 0, 0);
    WritePlain(dir / "1x" / "pic.png", 4, 0, 255, 0);
    WritePlain(dir / "lone.png", 8, 0, 0, 255);
  }
  testing_support::TestEngine engine;
  std::filesystem::path dir = engine.Dir() / "art";
};

// Without workers nothing decodes ahead: a reader decodes the prefetched picture itself
// and leaves it for the texture that takes it next, which then reads no file.
TEST_F(PictureDecoderTest, APictureReadBeforeAnyWorkerBeganItIsKeptForWhoTakesIt) {
  platform::PictureDecoder decoder(0);
  const std::string key = (dir / "pic.png").string();
  decoder.Prefetch({{key, key}});
  std::array<int, 3> seen{};
  std::string why;
  ASSERT_TRUE(decoder.Read(
      key, [&](SDL_Surface* s) { seen = Rgb(s); }, &why))
      << why;
  EXPECT_EQ(seen, (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(decoder.Pending(), 1u);
  std::filesystem::remove(dir / "pic.png");  // the kept one is what is taken
  bool opaque = false;
  SDL_Surface* taken = decoder.Take(key, opaque);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(opaque);
  EXPECT_EQ(Rgb(taken), (std::array<int, 3>{255, 0, 0}));
  SDL_FreeSurface(taken);
  EXPECT_EQ(decoder.Pending(), 0u);
}

// A picture never prefetched is read from the file at the decoder's density, the 1x copy
// when there is one, and nothing is kept; a missing file says why.
TEST_F(PictureDecoderTest, APictureNeverAskedForIsReadAtTheDensityAndNotKept) {
  struct Case {
    const char* file;
    int density;
    std::array<int, 3> rgb;
    int width;
  };
  for (const Case& c :
       {Case{"pic.png", 1, {0, 255, 0}, 4}, Case{"pic.png", 2, {255, 0, 0}, 8}, Case{"lone.png", 1, {0, 0, 255}, 8}}) {
    platform::PictureDecoder decoder(1);
    decoder.SetDensity(c.density);
    std::array<int, 3> seen{};
    int width = 0;
    std::string why;
    ASSERT_TRUE(decoder.Read((dir / c.file).string(),
                             [&](SDL_Surface* s) {
                               seen = Rgb(s);
                               width = s->w;
                             },
                             &why))
        << c.file << " " << why;
    EXPECT_EQ(seen, c.rgb) << c.file << " at " << c.density;
    EXPECT_EQ(width, c.width) << c.file << " at " << c.density;
    EXPECT_EQ(decoder.Pending(), 0u);
  }
  platform::PictureDecoder decoder(1);
  bool called = false;
  std::string why;
  EXPECT_FALSE(decoder.Read((dir / "gone.png").string(), [&](SDL_Surface*) { called = true; }, &why));
  EXPECT_FALSE(called);
  EXPECT_FALSE(why.empty());
}

// The workers' results wait for whoever takes them; those nobody takes are freed on
// request, and a later prefetch does the same.
TEST_F(PictureDecoderTest, WorkersDecodeAheadAndWhatNobodyTookIsDropped) {
  platform::PictureDecoder decoder(2);
  const std::string a = (dir / "pic.png").string(), b = (dir / "lone.png").string();
  decoder.Prefetch({{a, a}, {b, b}});
  std::array<int, 3> seen{};
  ASSERT_TRUE(decoder.Read(
      b, [&](SDL_Surface* s) { seen = Rgb(s); }, nullptr));
  EXPECT_EQ(seen, (std::array<int, 3>{0, 0, 255}));
  bool opaque = false;
  SDL_Surface* taken = decoder.Take(a, opaque);  // begun or not: either way no job is left for it
  if (taken) SDL_FreeSurface(taken);
  EXPECT_EQ(decoder.Pending(), 1u);
  decoder.DropUntaken();
  EXPECT_EQ(decoder.Pending(), 0u);
  EXPECT_EQ(decoder.Take(b, opaque), nullptr);
}

// A picture decoded ahead leaves the worker in a format the renderer takes as it is, with
// its colours and alpha; one already in such a format, or with no format to go to, is
// the same surface.
struct UploadCase {
  const char* name;
  Uint32 from;
  std::vector<std::uint32_t> formats;
  Uint32 expected;
  bool same;
};

class PictureDecoderUploadTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(PictureDecoderUploadTest, PicturesComeInAFormatTheRendererTakes) {
  const UploadCase& c = GetParam();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(c.from), c.from);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 128));
  const bool alpha = s->format->Amask != 0;
  SDL_Surface* out = platform::PictureDecoder::ForUpload(s, c.formats);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out == s, c.same);
  EXPECT_EQ(out->format->format, c.expected) << SDL_GetPixelFormatName(out->format->format);
  EXPECT_EQ(out->w, 3);
  EXPECT_EQ(out->h, 2);
  Uint32 v = 0;
  std::memcpy(&v, static_cast<Uint8*>(out->pixels) + out->pitch + 2 * out->format->BytesPerPixel,
              out->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(v, out->format, &r, &g, &b, &a);
  EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{200, 100, 50, alpha ? 128 : 255}));
  SDL_FreeSurface(out);
}

const std::vector<std::uint32_t> kGl = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888};

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureDecoderUploadTest,
    ::testing::Values(UploadCase{"OpaqueRgbGoesToTheFirstWithoutAlpha", SDL_PIXELFORMAT_RGB24, kGl,
                                 SDL_PIXELFORMAT_RGB888, false},
                      UploadCase{"TakenAsItIs", SDL_PIXELFORMAT_ABGR8888, kGl, SDL_PIXELFORMAT_ABGR8888, true},
                      UploadCase{"AlphaGoesToTheFirstWithAlpha",
                                 SDL_PIXELFORMAT_RGBA8888,
                                 {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888},
                                 SDL_PIXELFORMAT_ABGR8888,
                                 false},
                      UploadCase{"NoFormatWithoutAlphaLeavesItToSdl",
                                 SDL_PIXELFORMAT_RGB24,
                                 {SDL_PIXELFORMAT_ARGB8888},
                                 SDL_PIXELFORMAT_RGB24,
                                 true},
                      UploadCase{"NoFormatsKeepsTheDecode", SDL_PIXELFORMAT_RGB24, {}, SDL_PIXELFORMAT_RGB24, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Whoever decodes a prefetched picture (a worker, or a reader before any worker began
// it) converts it, so the texture is made from the surface as taken.
TEST_F(PictureDecoderTest, PrefetchedPicturesAreHandedOverInTheRenderersFormat) {
  platform::PictureDecoder decoder(1);
  decoder.SetTextureFormats({SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888});
  const std::string a = (dir / "pic.png").string();
  decoder.Prefetch({{a, a}});
  std::string why;
  ASSERT_TRUE(decoder.Read(
      a, [](SDL_Surface*) {}, &why))
      << why;
  bool opaque = false;
  SDL_Surface* s = decoder.Take(a, opaque);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888))
      << SDL_GetPixelFormatName(s->format->format);
  EXPECT_TRUE(opaque);
  EXPECT_EQ(Rgb(s), (std::array<int, 3>{255, 0, 0}));
  SDL_FreeSurface(s);
}

}  // namespace
