#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/ads/AdLaunchOptions.h"

// The command line of the game.
struct AppOptions {
  bool headless = false;
  std::string start;
  std::string dataDir;
  std::string picturesDir;
  std::optional<std::uint64_t> seed;
  std::string script;
  std::string record;
  std::optional<int> frames;
  long long monkey = 0;  // random events to play (robustness runs)
  std::string screenshot;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool help = false;
  bool version = false;
  bool testPanel = false;
  // Ad network ids over the scene's (and the environment's); --test-panel sets showTestSuite.
  game::AdLaunchOptions ads;
  bool devOverlay = false;

  // Returns false with a message for an unknown option or a missing value.
  static bool Parse(int argc, char** argv, AppOptions& out, std::string& error);
  static const char* Usage();
  // Usage() and the commands an automation script may use (for --help).
  static std::string Help();
};
