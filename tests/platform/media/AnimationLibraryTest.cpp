/*
 * Checks how animation clips are found by name: a clip added in code comes first, then a JSON file
 * below the engine's animations directory. Both a loaded clip and a failure are kept after the
 * first try. The tests write files, call Load and compare the clip or the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/media/AnimationLibrary.h"
#include "platform/reflect/FieldError.h"
#include "tests/support/TestEngine.h"

using platform::AnimationClip;
using platform::AnimationLibrary;
using platform::FieldError;

namespace {

class AnimationLibraryTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& json) {
    // A name may contain directories, as in ui/panel_in, and ofstream does not create them. The
    // temporary stream closes at the end of its statement, so the file is complete before a Load.
    std::filesystem::create_directories(engine.Dir() / "animations" / std::filesystem::path(name).parent_path());
    std::ofstream(engine.Dir() / "animations" / (name + ".json")) << json;
  }
  std::string ErrorOf(const std::string& name) {
    try {
      lib().Load(name);
    } catch (const FieldError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  AnimationLibrary& lib() { return AnimationLibrary::Of(*engine); }
  testing_support::TestEngine engine;
};

TEST_F(AnimationLibraryTest, ReadsEachFileOnceByItsName) {
  Write("ui/panel_in", R"({"length": 0.8 /* comments are allowed */})");
  auto first = lib().Load("ui/panel_in");
  EXPECT_EQ(first->Name(), "ui/panel_in");
  EXPECT_NEAR(first->Length(), 0.8, 1e-6);
  Write("ui/panel_in", R"({"length": 3})");
  // The file now says 3, yet the second Load returns the very same clip object.
  EXPECT_EQ(lib().Load("ui/panel_in"), first);
}

TEST_F(AnimationLibraryTest, ClipsMadeInCodeComeBeforeFiles) {
  Write("wave", R"({"length": 1})");
  AnimationClip c;
  c.SetName("wave");
  c.SetLength(2);
  lib().Add(c);
  EXPECT_EQ(lib().Load("wave")->Length(), 2);
}

TEST_F(AnimationLibraryTest, MissingAndFaultyFilesAreNamedInTheError) {
  Write("half", R"({"length": )");
  auto gone = engine.Dir() / "animations" / "gone.json";
  EXPECT_EQ(ErrorOf("gone"), "clip 'gone' (" + gone.string() + "): no such file");
  std::string bad = ErrorOf("half");
  EXPECT_NE(bad.find("half.json): not valid JSON"), std::string::npos) << bad;
  Write("half", R"({"length": 1})");
  EXPECT_EQ(ErrorOf("half"), bad);  // remembered, not read again
  EXPECT_NE(ErrorOf("../secrets").find("not a clip name"), std::string::npos);
}

}  // namespace
