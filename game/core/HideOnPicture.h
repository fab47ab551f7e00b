#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Sits on an image that a level dresses later (a pillow's fill stages): the first time the
// image takes a new picture or size, each object of `covers` turns see-through (the alpha
// of its canvas group goes to 0), so that what the new picture replaces is not drawn
// under it. The covers stay active, so what lies in them can still be found and shown;
// it just is not seen.
class HideOnPicture : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<HideOnPicture>& t);
  void Start() override;
  void Update() override;

  std::vector<platform::SceneObject> covers;
  bool isDone = false;

 private:
  platform::Sprite authored_;
  platform::Vec2 authoredSize_;
};

}  // namespace game
