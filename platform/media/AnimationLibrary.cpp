/*
 * Finds clips by name, reading a file on the first request and answering from the map afterwards.
 * Load() stores either a clip or an error text, and its last lines turn that entry into a result
 * or an exception. Clips from Add() enter the same map, so Load() finds them without touching the
 * disk.
 */
#include "platform/media/AnimationLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/reflect/FieldError.h"

namespace platform {

AnimationLibrary& AnimationLibrary::Of(Engine& engine) {
  if (auto* lib = engine.Service<AnimationLibrary>()) return *lib;
  return engine.SetService(std::make_shared<AnimationLibrary>(engine.Assets()));
}

std::filesystem::path AnimationLibrary::PathOf(const std::string& name) const {
  return assets_.SourceRoot() / "animations" / (name + ".json");
}

void AnimationLibrary::Add(AnimationClip clip) {
  // Copied first, because the clip is moved from in the next statement.
  std::string name = clip.Name();
  // Replaces an entry of the same name, even a remembered failure; holders of the earlier clip
  // keep it alive through their shared pointer.
  clips_[name] = {std::make_shared<const AnimationClip>(std::move(clip)), {}};
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Load(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Entry e;
    auto path = PathOf(name);
    try {
      // Checked before opening, so a name cannot climb out of the animations folder with "..".
      if (name.empty() || name.find("..") != std::string::npos) throw FieldError("not a clip name");
      std::ifstream in(path);
      if (!in) throw FieldError("no such file");
      std::stringstream text;
      text << in.rdbuf();
      Json j;
      try {
        j = ParseJsonWithComments(text.str());
      } catch (const Json::parse_error& p) {
        throw FieldError(std::string("not valid JSON: ") + p.what());
      }
      const AssetDatabase& assets = assets_;
      auto findSprite = [&assets](const std::string& n) {
        Sprite s = assets.FindSprite(n);
        if (!s) throw FieldError("missing sprite '" + n + "'");
        return s;
      };
      AnimationClip clip = AnimationClip::FromJson(j, findSprite);
      clip.SetName(name);  // a file's clip is known by the file's name
      e.clip = std::make_shared<const AnimationClip>(std::move(clip));
    } catch (const FieldError& f) {
      // Kept instead of thrown here, so that the first request and later ones fail through the
      // same throw below.
      e.error = "clip '" + name + "' (" + path.string() + "): " + f.what();
    }
    it = clips_.emplace(name, std::move(e)).first;
  }
  if (!it->second.clip) throw FieldError(it->second.error);
  return it->second.clip;
}

}  // namespace platform
