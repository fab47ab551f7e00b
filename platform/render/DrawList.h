#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace detail {
class World;
}
class Camera;

// What the frame shows, in drawing order: sorting layer, then order in layer, then
// distance (far first), then tree order. A canvas draws as one batch in tree order.
// The same list answers which object a touch hits: the topmost touch target under the
// point that no group lets through.
class DrawList {
 public:
  // Extra items from engine parts that draw (particles); called during Build.
  using Source = std::function<void(std::vector<DrawItem>&, const Camera*)>;

  static std::vector<DrawItem> Build(const detail::World& world, const Camera* camera);
  // The current engine's scenes.
  static std::vector<DrawItem> Build(const Camera* camera);
  static SceneObject HitTest(const std::vector<DrawItem>& items, const Vec3& world);
  // "Background" < "Default" < "Foreground" < "Particle"; an unknown name is "Default".
  static int LayerIndex(const std::string& name);
  static void AddSource(Source source);
  static void ClearSources();
  static bool Inside(const DrawItem& item, const Vec3& world);
};

}  // namespace platform
