/*
 * Checks SdlAudioBackend against SDL's dummy driver and against a driver name that does not exist,
 * so no sound hardware is needed. A test picks the driver through the environment, writes small
 * files into the engine's directory where it needs them, and then builds the backend. That order
 * matters because SDL reads the variable when its audio is initialised. Voices are started and
 * stopped directly, without an AudioSource.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/media/SdlAudioBackend.h"
#include "tests/support/TestEngine.h"

using platform::AudioVoiceRequest;
using platform::SdlAudioBackend;

namespace {

// Sets SDL's audio driver for one test and puts the old setting back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied into a string at once, since the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Empty when the variable was not set at all, which the destructor must tell apart from a
  // variable set to an empty text.
  std::optional<std::string> old_;
};

// A mono 16-bit PCM file of silence.
void WriteWav(const std::filesystem::path& file, int rate, double seconds) {
  // Fractions of a frame are dropped: 22050 * 0.25 = 5512.5 becomes 5512 frames, or 11024 bytes of
  // data.
  auto frames = static_cast<std::uint32_t>(rate * seconds);
  std::uint32_t data = frames * 2;
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes in the machine's own order. WAV wants the low byte first, so this holds on
  // little-endian machines.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, and the samples.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second: one channel of two bytes per frame.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  std::string zeros(data, '\0');
  out.write(zeros.data(), zeros.size());
}

class SdlAudioBackendTest : public ::testing::Test {
 protected:
  AudioVoiceRequest Request(const platform::AudioClip& clip) { return {"Player", clip, 1, false, false, false}; }
  testing_support::TestEngine engine;
};

TEST_F(SdlAudioBackendTest, PlaysClipsFromTheirFilesDecodingEachOnce) {
  AudioDriver driver("dummy");
  WriteWav(engine.Dir() / "drop.wav", 22050, 0.25);
  auto known = engine->Assets().AddClip("drop", 0.25, engine.Dir() / "drop.wav");
  auto unknownLength = engine->Assets().AddClip("drop_ogg", 0, engine.Dir() / "drop.wav");
  // Declared after `driver`, so it is destroyed first, while the test's driver setting is still in
  // place.
  SdlAudioBackend audio;
  ASSERT_TRUE(audio.HasDevice());
  auto a = audio.Start(Request(known));
  auto b = audio.Start(Request(known));
  EXPECT_NE(a, b);
  // Two voices of the same clip share one decoded sound.
  EXPECT_EQ(audio.CachedClipCount(), 1u);
  audio.SetVolume(a, 0.5f, true);
  audio.Stop(a);
  audio.Stop(a);  // twice, or after its sound is over: harmless
  audio.Stop(b);
  // A length the file's header did not give comes from the decoded sound.
  EXPECT_NEAR(audio.ClipLength(unknownLength), 0.25, 0.01);
  EXPECT_DOUBLE_EQ(audio.ClipLength(known), 0.25);
}

TEST_F(SdlAudioBackendTest, AClipThatCannotBeReadIsReportedOnceAndPlaysSilent) {
  AudioDriver driver("dummy");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // backend opens the file.
  std::ofstream(engine.Dir() / "broken.wav") << "not a sound";
  auto broken = engine->Assets().AddClip("broken", 1, engine.Dir() / "broken.wav");
  SdlAudioBackend audio;
  auto mark = platform::Log::Mark();
  // A voice is returned even though the clip cannot be read, and Stop must accept it.
  auto v = audio.Start(Request(broken));
  audio.Start(Request(broken));
  audio.Stop(v);
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Audio: cannot read clip 'broken' from "), std::string::npos) << lines[0];
}

TEST_F(SdlAudioBackendTest, WithoutASoundDeviceItSaysSoOnceAndStaysSilent) {
  AudioDriver driver("no-such-driver");
  auto clip = engine->Assets().AddClip("drop", 0.25);
  // Taken before the backend is built, so that a message logged during construction is counted
  // too.
  auto mark = platform::Log::Mark();
  SdlAudioBackend audio;
  EXPECT_FALSE(audio.HasDevice());
  auto v = audio.Start(Request(clip));
  audio.SetVolume(v, 1, false);
  audio.Stop(v);
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 matches only at the start of the line; the text in the brackets is left
  // open.
  EXPECT_EQ(lines[0].rfind("Audio: no sound device (", 0), 0u) << lines[0];
  EXPECT_DOUBLE_EQ(audio.ClipLength(clip), 0.25);
}

}  // namespace
