/*
 * Turns the command line into an AppOptions value and supplies the help text. Parse walks the
 * words once from left to right, writes each recognised option straight into the caller's struct,
 * and stops at the first word it cannot accept, leaving a message in error. Text values only have
 * to be present and not empty, apart from a folder check on the script, while numbers go through
 * WordNumber::Whole with a range. Fields filled before a failure keep their values, so the struct
 * is meaningful only after Parse returns true.
 */
#include "AppOptions.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/automation/ScriptRunner.h"
#include "platform/core/WordNumber.h"

const char* AppOptions::Usage() {
  return "Usage: sleepover [options]\n"
         "  --headless           run without a window (software renderer, no sound device)\n"
         "  --start SCENE        after the first scene, load SCENE\n"
         "  --data-dir DIR       where stored settings live (default: the user's data folder)\n"
         "  --pictures-dir DIR   where saved pictures go (default: the user's pictures folder)\n"
         "  --seed N             fix the random numbers\n"
         "  --script FILE        play an automation script (see docs/automation.md)\n"
         "  --frames N           run N frames (with --script from its start: a longer one is cut short;\n"
         "                       headless: then exit)\n"
         "  --record FILE        write the session (a --script's commands too) as a script that replays it\n"
         "  --monkey N           play N seeded random taps, drags and back presses (see docs/reliability.md)\n"
         "  --screenshot FILE    write a PNG of the last frame at exit\n"
         "  --window WxH         the window's (or the headless frame's) size in pixels, e.g. 1024x768\n"
         "  --test-panel         show the ad test panel\n"
         "  --ad-app-id ID       the ad network's app id (also $SLEEPOVER_AD_APP_ID)\n"
         "  --ad-banner-id ID    the banner's ad-unit id (also $SLEEPOVER_AD_BANNER_ID)\n"
         "  --ad-interstitial-id ID  the interstitial's ad-unit id (also $SLEEPOVER_AD_INTERSTITIAL_ID)\n"
         "  --ad-rewarded-id ID  the rewarded video's ad-unit id (also $SLEEPOVER_AD_REWARDED_ID)\n"
         "  --dev-overlay        start with the developer overlay shown (F1 toggles it)\n"
         "  --help, --version\n";
}

// The command list comes from ScriptRunner at call time, so a form added there appears here
// without an edit.
std::string AppOptions::Help() {
  std::string text = Usage();
  text += "\nScript commands (--script FILE, see docs/automation.md):\n";
  for (const auto& form : platform::ScriptRunner::CommandForms()) {
    text += "  ";
    text += form.usage;
    text += '\n';
  }
  return text;
}

// Word 0 is the program's name. A repeated option overwrites its earlier value, so "--seed 1
// --seed 2" gives 2. The help and version flags do not end the loop: a bad word after them still
// fails.
bool AppOptions::Parse(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next word and moves i past it, so that the loop does not read the value as an
    // option.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      into = argv[++i];
      // Run treats an empty scene, script, recording or screenshot name as not given, so an empty
      // word would otherwise be ignored without a message.
      if (into.empty()) {
        error = a + " needs a value, not an empty word";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--test-panel") o.testPanel = o.ads.showTestSuite = true;
    else if (a == "--ad-app-id") {
      if (!value(o.ads.appId)) return false;
    } else if (a == "--ad-banner-id") {
      if (!value(o.ads.bannerId)) return false;
    } else if (a == "--ad-interstitial-id") {
      if (!value(o.ads.interstitialId)) return false;
    } else if (a == "--ad-rewarded-id") {
      if (!value(o.ads.rewardedVideoId)) return false;
    } else if (a == "--dev-overlay") o.devOverlay = true;
    else if (a == "--start") {
      if (!value(o.start)) return false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--pictures-dir") {
      if (!value(o.picturesDir)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
      // The error code keeps is_directory from throwing. A path that does not exist is no folder
      // and passes this test.
      std::error_code ec;
      if (std::filesystem::is_directory(o.script, ec)) {
        error = "--script needs a script file, and '" + o.script + "' is a folder";
        return false;
      }
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--window") {
      if (!value(v)) return false;
      // Whole numbers only, in a range a screen can have.
      auto x = v.find('x');
      // The first x splits the word: "1024x768" gives "1024" and "768". Without an x both results
      // stay empty. Neither call is given error, because one message below covers every way the
      // pair can be bad.
      auto w = x == std::string::npos ? std::nullopt : platform::WordNumber::Whole(v.substr(0, x), 160, 7680, "width");
      auto h = x == std::string::npos ? std::nullopt
                                      : platform::WordNumber::Whole(v.substr(x + 1), 120, 4320, "height");
      if (!w || !h) {
        error = "--window needs WIDTHxHEIGHT in pixels (160x120 to 7680x4320), not '" + v + "'";
        return false;
      }
      o.windowWidth = static_cast<int>(*w);
      o.windowHeight = static_cast<int>(*h);
    } else if (a == "--monkey") {
      if (!value(v)) return false;
      // Zero is accepted and equals the default: Run plays no random events then.
      auto n = platform::WordNumber::Whole(v, 0, 1'000'000'000, a, &error);
      if (!n) return false;
      o.monkey = *n;
    } else if (a == "--seed" || a == "--frames") {
      if (!value(v)) return false;
      // Frames are counted in an int; a seed takes any whole number that is not negative.
      const long long most = a == "--seed" ? std::numeric_limits<long long>::max() : 100'000'000;
      // The limit follows the option: 100000001 is too many frames but a valid seed. Both casts
      // below keep the value, since it is not negative and a frame count fits an int.
      auto n = platform::WordNumber::Whole(v, 0, most, a, &error);
      if (!n) return false;
      if (a == "--seed") o.seed = static_cast<std::uint64_t>(*n);
      else o.frames = static_cast<int>(*n);
    } else {
      // Bare words end up here too, as no option-less argument is accepted.
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}
