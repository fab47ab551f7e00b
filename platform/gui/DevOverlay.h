#pragma once
#include <vector>

#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Engine;
namespace detail {
struct ObjectNode;
}

// The developer overlay (F1; off at start): frame time, the scene tree with every
// object's active flag (loaded scenes, then the persistent root), the selected object's
// components with their reflected fields as they are now, and the end of the log.
class DevOverlay {
 public:
  static constexpr int kLogLines = 14;

  explicit DevOverlay(Engine& engine) : engine_(engine) {}

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }
  void Select(const SceneObject& object) { selected_ = object; }
  SceneObject Selected() const { return selected_; }

  // Inside a GUI pass: draws the overlay's window and adds its rectangle (output pixels)
  // to the ones that take the pointer.
  void Draw(std::vector<Rect>& claimed);

 private:
  void DrawNode(const detail::ObjectNode& node);
  void DrawSelected();
  void DrawLog();

  Engine& engine_;
  bool visible_ = false;
  SceneObject selected_;
  double smoothedDt_ = 0;
};

}  // namespace platform
