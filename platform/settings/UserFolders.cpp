/*
 * Works out folders from environment variables, falling back step by step to paths under the home
 * folder, or under the temporary folder when HOME is unset.
 */
#include "platform/settings/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {
namespace {

std::filesystem::path Home() {
  const char* h = std::getenv("HOME");
  return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

std::filesystem::path Env(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to nothing counts as unset, so callers only test for an empty path.
  return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserFolders::DataDir() {
  if (auto d = Env("SLEEPOVER_DATA_DIR"); !d.empty()) return d;
  if (auto x = Env("XDG_DATA_HOME"); !x.empty()) return x / "sleepover";
  return Home() / ".local" / "share" / "sleepover";
}

std::filesystem::path UserFolders::PicturesDir() {
  if (auto d = Env("SLEEPOVER_PICTURES_DIR"); !d.empty()) return d;
  auto config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = Home() / ".config";
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // "$HOME/Pics" gives "Pics": the slash must go too, since appending an absolute path would
    // replace the home folder. A bare "$HOME" gives an empty rest.
    if (v.rfind("$HOME", 0) == 0) return Home() / v.substr(v.size() > 6 ? 6 : v.size());
    if (!v.empty() && v[0] == '/') return v;
  }
  return Home() / "Pictures";
}

}  // namespace platform
