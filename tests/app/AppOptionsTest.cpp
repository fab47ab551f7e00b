/*
 * Checks how AppOptions reads a command line and what its help prints. A table of rows feeds one
 * parameterized test that compares both the result and the exact error text, a second test checks
 * the values that are read, and a third compares the help with the commands ScriptRunner knows.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/automation/ScriptRunner.h"

namespace {

struct Line {
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

class CommandLines : public ::testing::TestWithParam<Line> {};

TEST_P(CommandLines, BadValuesAreRefusedWithAClearMessage) {
  std::vector<std::string> words = {"sleepover"};
  // The temporary folder differs between machines, so rows write @TEMP and the real path is put in
  // at run time, here and in the expected message.
  for (auto& a : GetParam().args) words.push_back(a == "@TEMP" ? std::filesystem::temp_directory_path().string() : a);
  std::vector<char*> argv;
  // These pointers lead into the strings in words, so words must be complete first; adding to it
  // later could move them.
  for (auto& w : words) argv.push_back(w.data());
  AppOptions o;
  std::string error;
  bool ok = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error);
  EXPECT_EQ(ok, std::string(GetParam().error).empty()) << error;
  std::string expected = GetParam().error;
  auto temp = expected.find("@TEMP");
  // 5 is the length of @TEMP.
  if (temp != std::string::npos) expected.replace(temp, 5, std::filesystem::temp_directory_path().string());
  // Accepted rows are compared too, so success must leave the error empty.
  EXPECT_EQ(error, expected);
}

// The rows sit at the edges of parsing. 4294967295 would turn into -1 if cut to a signed 32-bit
// number; 12abc, 1e3 and 1024x768x2 begin with a valid value, so reading must not stop at the
// first odd character. A missing value and an empty one have different messages.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLines,
    ::testing::Values(
        Line{{"--frames", "120", "--seed", "18446744073709", "--window", "1024x768"}, ""},
        Line{{"--frames", "4294967295"}, "--frames: expected a whole number 0..100000000, found '4294967295'"},
        Line{{"--frames", "-1"}, "--frames: expected a whole number 0..100000000, found '-1'"},
        Line{{"--frames", "1e3"}, "--frames: expected a whole number 0..100000000, found '1e3'"},
        Line{{"--seed", "12abc"}, "--seed: expected a whole number 0..9223372036854775807, found '12abc'"},
        Line{{"--frames", ""}, "--frames needs a value, not an empty word"},
        Line{{"--start", ""}, "--start needs a value, not an empty word"}, Line{{"--frames"}, "--frames needs a value"},
        Line{{"--window", "1024x768x2"},
             "--window needs WIDTHxHEIGHT in pixels (160x120 to 7680x4320), not '1024x768x2'"},
        Line{{"--window", "99999999999x720"},
             "--window needs WIDTHxHEIGHT in pixels (160x120 to 7680x4320), not '99999999999x720'"},
        Line{{"--script", "@TEMP"}, "--script needs a script file, and '@TEMP' is a folder"}));

TEST(AppOptionsValues, AreReadWhole) {
  std::vector<std::string> words = {"sleepover", "--frames", "120", "--window", "1024x768", "--seed", "7"};
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  AppOptions o;
  std::string error;
  // ASSERT stops the test here, since the values mean nothing after a failed parse.
  ASSERT_TRUE(AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.windowWidth, 1024);
  EXPECT_EQ(o.windowHeight, 768);
  EXPECT_EQ(o.seed, 7u);
}

TEST(AppOptionsHelp, ListsTheOptionsThenEveryScriptCommandOnALineOfItsOwn) {
  const std::string help = AppOptions::Help();
  // rfind with position 0 can match only at the start, so this means that the help begins with the
  // usage text.
  ASSERT_EQ(help.rfind(AppOptions::Usage(), 0), 0u);
  for (const auto& form : platform::ScriptRunner::CommandForms()) {
    const std::string line = "\n  " + std::string(form.usage) + "\n";
    // The search starts after the usage text, so a mention inside it does not count. The line
    // breaks around the form demand a whole line, not part of a longer one.
    EXPECT_NE(help.find(line, std::string(AppOptions::Usage()).size()), std::string::npos) << form.usage;
  }
}

}  // namespace
