#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/SceneInfo.h"

namespace platform {

class Engine;

// Scene loading for the engine: the build list, requests that take effect at the end of
// the frame, asynchronous loads, and the loaded scenes.
class SceneDirector {
 public:
  explicit SceneDirector(Engine& engine);

  // The build list: scene names in order, from assets/scenes/build.json unless set.
  const std::vector<std::string>& BuildList() const;
  void SetBuildList(std::vector<std::string> names);
  int BuildIndexOf(const std::string& name) const;

  // Returns false (and logs one line) for a scene that is not in the build list or
  // whose file does not exist.
  bool Load(const std::string& name, LoadSceneMode mode);
  bool Load(int buildIndex, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, LoadSceneMode mode);
  // Reads a scene's file ahead of a load about to be asked for (a button whose load
  // follows after a short delay), so that its pictures are decoded and uploaded while
  // the current scene still shows; the load then builds from what was read. Nothing else
  // changes. False, and quiet, when the scene cannot be read: its load reports why.
  bool Prepare(const std::string& name);
  // Loads right away (outside a frame: tests, start-up). Returns false on failure.
  bool LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads a scene from any file (tests), under the given name.
  bool LoadFile(const std::string& path, const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  // Told of every scene file an asynchronous load or a preparation has read, before it
  // is built (the renderer starts decoding its pictures then). Null: nobody.
  void SetParsedListener(std::function<void(const Json&)> listener) { parsedListener_ = std::move(listener); }

  SceneInfo Active() const;
  int LoadedCount() const;
  void ProcessPending();

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    std::shared_ptr<const Json> parsed;  // a pointer, so that this header needs only JsonFwd.h
    long long requestedFrame;
  };
  bool Activate(const std::string& name, const std::string& file, const Json* parsed, LoadSceneMode mode,
                std::string* error);
  bool Known(const std::string& name, const char* what);
  // What a preparation read for `name`, handed over once; null when none.
  std::shared_ptr<const Json> TakePrepared(const std::string& name);

  Engine& engine_;
  mutable bool listLoaded_ = false;
  mutable std::vector<std::string> buildList_;
  std::vector<Request> pending_;
  std::function<void(const Json&)> parsedListener_;
  std::string preparedName_;
  std::shared_ptr<const Json> prepared_;
};

}  // namespace platform
