/*
 * Performs real scene loads while leaving a trace of them in a journal shared with other doubles.
 * Each override writes the scene and the mode, then calls the base class, so the active scene
 * really changes.
 */
#pragma once
// The engine's scene loader, noting each load before it passes it on.
#include <memory>
#include <string>

#include "kit/scenes/SceneLoader.h"
#include "platform/reflect/EnumMembers.h"
#include "tests/kit/scenes/Journal.h"

namespace scenes_test {

class JournalSceneLoader : public Oskavel::LoadingScreen::Api::SceneLoader {
 public:
  using LoadMode = Oskavel::LoadingScreen::Api::LoadMode;

  explicit JournalSceneLoader(Journal& journal) : journal_(journal) {}

  void LoadScene(const std::string& name, LoadMode mode) override {
    journal_.push_back("LoadScene " + name + " " + std::string(platform::EnumName(mode)));
    // The note is already written, so a load that throws still shows in the journal.
    SceneLoader::LoadScene(name, mode);
  }
  void LoadScene(int index, LoadMode mode) override {
    // The hash sign marks a load by index: index 2 gives "LoadScene #2" and the mode.
    journal_.push_back("LoadScene #" + std::to_string(index) + " " + std::string(platform::EnumName(mode)));
    SceneLoader::LoadScene(index, mode);
  }
  std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode mode) override {
    journal_.push_back("LoadSceneAsync " + name + " " + std::string(platform::EnumName(mode)));
    return SceneLoader::LoadSceneAsync(name, mode);
  }

 private:
  Journal& journal_;
};

}  // namespace scenes_test
