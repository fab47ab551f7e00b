/*
 * Loads scenes by name or build index, either at once or through a queue. Load and LoadAsync check
 * the request and add it to pending_; ProcessPending later works through the queue, and both it
 * and the immediate loads end in Activate, which builds the objects and attaches them to the
 * world. Prepare can parse one scene ahead, and the next queued load that reads a scene takes that
 * document or discards it.
 */
#include "platform/scene/SceneDirector.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/detail/SceneBuilder.h"

namespace platform {

SceneDirector::SceneDirector(Engine& engine) : engine_(engine) {}

const std::vector<std::string>& SceneDirector::BuildList() const {
  if (!listLoaded_) {
    // Set before reading, so a missing or malformed file is tried, and logged, only once. Names
    // read before a bad entry stay in the list.
    listLoaded_ = true;
    auto path = engine_.Assets().SourceRoot() / "scenes" / "build.json";
    std::ifstream in(path);
    if (in) {
      try {
        // The last two arguments make parse errors throw and let the file contain comments.
        Json j = Json::parse(in, nullptr, true, true);
        for (const auto& n : j.at("scenes")) buildList_.push_back(n.get<std::string>());
      } catch (const std::exception& e) {
        Log::Write("Build list " + path.string() + " cannot be read: " + e.what());
      }
    }
  }
  return buildList_;
}

void SceneDirector::SetBuildList(std::vector<std::string> names) {
  listLoaded_ = true;
  buildList_ = std::move(names);
}

int SceneDirector::BuildIndexOf(const std::string& name) const {
  const auto& list = BuildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  // -1 also serves as the build index of a scene opened by LoadFile under an unlisted name.
  return -1;
}

bool SceneDirector::Known(const std::string& name, const char* what) {
  if (BuildIndexOf(name) < 0) {
    Log::Write(std::string(what) + ": scene '" + name + "' is not in the build list");
    return false;
  }
  // A scene listed ahead of its file (one still being made) is refused the same way,
  // at the request, rather than failing later at the end of the frame.
  std::error_code ec;
  // With an error code passed, exists does not throw; a path that cannot be checked counts as
  // having no file.
  if (!std::filesystem::exists(engine_.Assets().ScenePath(name), ec)) {
    Log::Write(std::string(what) + ": scene '" + name + "' is in the build list but has no scene file yet");
    return false;
  }
  return true;
}

bool SceneDirector::Load(const std::string& name, LoadSceneMode mode) {
  if (!Known(name, "LoadScene")) return false;
  pending_.push_back({name, mode, nullptr, nullptr, engine_.Frame()});
  return true;
}

bool SceneDirector::Load(int buildIndex, LoadSceneMode mode) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Write("LoadScene: no scene at build index " + std::to_string(buildIndex));
    return false;
  }
  return Load(list[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneDirector::LoadAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Known(name, "LoadSceneAsync")) {
    // A refused request is never queued, so its operation must be done already or a caller polling
    // isDone would wait forever.
    op->isDone = true;
    op->error = BuildIndexOf(name) < 0 ? "scene '" + name + "' is not in the build list"
                                       : "scene '" + name + "' has no scene file yet";
    return op;
  }
  pending_.push_back({name, mode, op, nullptr, engine_.Frame()});
  return op;
}

std::shared_ptr<AsyncOperation> SceneDirector::LoadAsync(int buildIndex, LoadSceneMode mode) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    op->error = "no scene at build index " + std::to_string(buildIndex);
    Log::Write("LoadSceneAsync: " + op->error);
    return op;
  }
  return LoadAsync(list[static_cast<std::size_t>(buildIndex)], mode);
}

bool SceneDirector::Activate(const std::string& name, const std::string& file, const Json* parsed, LoadSceneMode mode,
                             std::string* error) {
  detail::World& w = engine_.GetWorld();
  std::vector<std::shared_ptr<detail::ObjectNode>> roots;
  try {
    // Declared outside the if because parsed points to it until BuildStaged has run.
    Json read;
    if (!parsed) {
      read = detail::SceneBuilder::ReadFile(file);
      parsed = &read;
    }
    // Everything that can raise a SceneError happens before the world is touched, so a scene that
    // fails to build leaves the loaded ones in place, even in Single mode.
    roots = detail::SceneBuilder::BuildStaged(engine_, *parsed, file);
  } catch (const SceneError& e) {
    Log::Write(std::string("Scene '") + name + "' not loaded: " + e.what());
    if (error) *error = e.what();
    return false;
  }
  // Unloading must come before AddScene, or the new scene would go with the old ones. AttachRoots
  // comes last because it needs the new handle. An additive load does not change the active scene
  // here.
  if (mode == LoadSceneMode::Single) w.UnloadAllScenes();
  int handle = w.AddScene(name, BuildIndexOf(name));
  if (mode == LoadSceneMode::Single) w.SetActiveScene(handle);
  w.AttachRoots(roots, handle);
  return true;
}

bool SceneDirector::Prepare(const std::string& name) {
  std::error_code ec;
  if (BuildIndexOf(name) < 0 || !std::filesystem::exists(engine_.Assets().ScenePath(name), ec)) return false;
  // Preparing the same scene again keeps the parsed document and does not call the listener a
  // second time.
  if (preparedName_ == name && prepared_) return true;
  try {
    prepared_ = std::make_shared<const Json>(detail::SceneBuilder::ReadFile(engine_.Assets().ScenePath(name).string()));
  } catch (const SceneError&) {
    prepared_.reset();
    preparedName_.clear();
    return false;
  }
  preparedName_ = name;
  if (parsedListener_) parsedListener_(*prepared_);
  return true;
}

std::shared_ptr<const Json> SceneDirector::TakePrepared(const std::string& name) {
  std::shared_ptr<const Json> p;
  // The slot is emptied whatever the name: with A prepared, asking for B returns null and drops A,
  // so B is then read from its file.
  if (preparedName_ == name) p = std::move(prepared_);
  prepared_.reset();
  preparedName_.clear();
  return p;
}

bool SceneDirector::LoadNow(const std::string& name, LoadSceneMode mode) {
  if (!Known(name, "LoadScene")) return false;
  return Activate(name, engine_.Assets().ScenePath(name).string(), nullptr, mode, nullptr);
}

bool SceneDirector::LoadFile(const std::string& path, const std::string& name, LoadSceneMode mode) {
  // Skips the build list check, so any path and name are accepted.
  return Activate(name, path, nullptr, mode, nullptr);
}

void SceneDirector::ProcessPending() {
  if (pending_.empty()) return;
  std::vector<Request> keep;
  // The queue is moved out first, so a request made while these are handled goes into pending_ and
  // waits for the next call instead of changing the list being walked.
  auto requests = std::move(pending_);
  pending_.clear();
  for (auto& r : requests) {
    auto file = engine_.Assets().ScenePath(r.name).string();
    if (r.op && !r.parsed) {
      // First frame of an asynchronous load: read and check the file, finish later.
      try {
        r.parsed = TakePrepared(r.name);
        if (!r.parsed) r.parsed = std::make_shared<const Json>(detail::SceneBuilder::ReadFile(file));
        // An asynchronous load takes at least two calls: the first parses and sets 0.9, a later
        // one activates and sets 1. The operation is not done in between.
        r.op->progress = 0.9f;
        if (parsedListener_) parsedListener_(*r.parsed);
        keep.push_back(std::move(r));
      } catch (const SceneError& e) {
        Log::Write("Scene '" + r.name + "' not loaded: " + e.what());
        r.op->error = e.what();
        r.op->isDone = true;
      }
      continue;
    }
    // A held request goes back in the queue with its parsed document; the requests behind it are
    // still handled in this call.
    if (r.op && !r.op->allowSceneActivation) {
      keep.push_back(std::move(r));
      continue;
    }
    // Asynchronous requests took their prepared document in the earlier pass. If nothing is
    // prepared for a plain load, Activate gets null and reads the file itself.
    if (!r.op) r.parsed = TakePrepared(r.name);
    std::string error;
    bool ok = Activate(r.name, file, r.parsed ? &*r.parsed : nullptr, r.mode, &error);
    if (r.op) {
      // Done is set on failure too; progress 0 and the error text tell it from success.
      r.op->isDone = true;
      r.op->progress = ok ? 1.0f : 0.0f;
      r.op->error = error;
    }
  }
  // Kept requests go behind those added during this call.
  for (auto& k : keep) pending_.push_back(std::move(k));
}

SceneInfo SceneDirector::Active() const {
  const detail::LoadedScene* s = engine_.GetWorld().ActiveScene();
  // With no active scene the caller gets a default SceneInfo.
  if (!s) return {};
  return {s->name, s->buildIndex, s->handle};
}

int SceneDirector::LoadedCount() const { return static_cast<int>(engine_.GetWorld().Scenes().size()); }

}  // namespace platform
