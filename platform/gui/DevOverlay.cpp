/*
 * Draws a window over the running game from the engine's live state, rebuilt on each call. Draw
 * shows timing and walks the scene trees; a click in DrawNode sets the selection that DrawSelected
 * then reads in the same pass. The window's rectangle is handed back to the caller through the
 * claimed list. Because ImGui keeps state by id, repeated labels such as "node" are told apart by
 * pushed ids.
 */
#include "platform/gui/DevOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/ObjectNode.h"
#include "platform/scene/detail/World.h"

namespace platform {
namespace {

constexpr std::size_t kValueChars = 160;

// Cuts by bytes; the three dots come on top of n.
std::string Shorten(std::string s, std::size_t n) {
  if (s.size() > n) s = s.substr(0, n) + "...";
  return s;
}

}  // namespace

void DevOverlay::Draw(std::vector<Rect>& claimed) {
  if (!visible_) return;
  const double dt = engine_.UnscaledDeltaTime();
  // The first frame is taken as it is; later ones move the average a tenth of the way. From 16 ms,
  // a 26 ms frame gives 17 ms.
  smoothedDt_ = smoothedDt_ <= 0 ? dt : smoothedDt_ + (dt - smoothedDt_) * 0.1;

  const ImGuiIO& io = ImGui::GetIO();
  // Two fifths of the display, kept within 260..480: a width of 1000 gives 400, 600 gives 260 and
  // 1920 gives 480.
  const float width = std::min(480.0f, std::max(260.0f, io.DisplaySize.x * 0.4f));
  // Position and size apply only on first use, so the user can move and resize the window
  // afterwards.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(width, std::max(200.0f, io.DisplaySize.y - 16)), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.85f);
  if (ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::Text("%.1f ms  %.0f fps   frame %lld", smoothedDt_ * 1000.0, smoothedDt_ > 0 ? 1.0 / smoothedDt_ : 0.0,
                engine_.Frame());
    ImGui::Text("game time %.2f s  real %.2f s  scale %.2f", engine_.GameTime(), engine_.RealTime(),
                static_cast<double>(engine_.TimeScale()));

    detail::World& world = engine_.GetWorld();
    if (ImGui::CollapsingHeader("Scenes", ImGuiTreeNodeFlags_DefaultOpen)) {
      for (const detail::LoadedScene& scene : world.Scenes()) {
        ImGui::PushID(scene.handle);
        const bool active = scene.handle == world.ActiveSceneHandle();
        if (ImGui::TreeNodeEx("scene", ImGuiTreeNodeFlags_DefaultOpen, "%s%s", scene.name.c_str(),
                              active ? "  (active scene)" : "")) {
          for (const auto& root : scene.roots) DrawNode(*root);
          ImGui::TreePop();
        }
        ImGui::PopID();
      }
      if (ImGui::TreeNodeEx("persistent", ImGuiTreeNodeFlags_DefaultOpen, "Persistent root")) {
        for (const auto& root : world.PersistentRoots()) DrawNode(*root);
        ImGui::TreePop();
      }
    }
    if (ImGui::CollapsingHeader("Selected", ImGuiTreeNodeFlags_DefaultOpen)) DrawSelected();
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) DrawLog();
  }
  // Read before End, while this window is still the current one, and outside the if, so a
  // collapsed window claims its rectangle too.
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  claimed.push_back({pos.x, pos.y, size.x, size.y});
  // ImGui needs End after Begin whatever Begin returned.
  ImGui::End();
}

// Draws one object and, if its row is open, its children by recursion. Each push here needs its
// matching pop before the return.
void DevOverlay::DrawNode(const detail::ObjectNode& node) {
  ImGui::PushID(static_cast<int>(node.id));
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (node.children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_ && selected_.Id() == node.id) flags |= ImGuiTreeNodeFlags_Selected;
  // Inactive in the hierarchy: greyed; the box shows the object's own flag.
  if (!node.activeInHierarchy) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  // The id is the fixed "node" under the object's id, not the visible text, so renaming or
  // switching the object keeps its row open.
  const bool open = ImGui::TreeNodeEx("node", flags, "[%s] %s", node.activeSelf ? "x" : " ", node.name.c_str());
  if (!node.activeInHierarchy) ImGui::PopStyleColor();
  // Asks about the last item drawn, so it must come before the children are drawn.
  if (ImGui::IsItemClicked() && node.world) selected_ = detail::Access::Handle(node.world->NodeById(node.id));
  if (open) {
    for (const auto& child : node.children) DrawNode(*child);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DevOverlay::DrawSelected() {
  if (!selected_) {
    ImGui::TextDisabled("Click an object in the tree.");
    return;
  }
  ImGui::TextWrapped("%s  (%s)", selected_.Path().c_str(), selected_.ActiveInHierarchy() ? "active" : "inactive");
  int index = 0;
  for (Component* c : selected_.AllComponents()) {
    // The position serves as id because an object may carry two components of the same type.
    ImGui::PushID(index++);
    const TypeInfo* type = detail::Access::Type(*c);
    const std::string name = type ? type->Name() : std::string("(unregistered component)");
    if (ImGui::TreeNodeEx("component", ImGuiTreeNodeFlags_DefaultOpen, "%s%s", name.c_str(),
                          c->IsEnabled() ? "" : "  (disabled)")) {
      if (type)
        for (const FieldInfo& f : type->Fields()) {
          std::string value;
          // Caught field by field, so one value that cannot be written does not hide the others.
          try {
            value = f.write(*c).dump();
          } catch (const std::exception& e) {
            value = std::string("(cannot be shown: ") + e.what() + ")";
          }
          ImGui::TextWrapped("%s = %s", f.name.c_str(), Shorten(value, kValueChars).c_str());
        }
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void DevOverlay::DrawLog() {
  const std::size_t mark = Log::Mark();
  const auto tail = static_cast<std::size_t>(kLogLines);
  // A total of 20 lines gives mark 6 and so the last 14; totals up to 14 start at 0.
  auto lines = Log::LinesSince(mark > tail ? mark - tail : 0);
  if (lines.empty()) ImGui::TextDisabled("(empty)");
  // Passed through "%s" so that percent signs in a log line are shown as text.
  for (const auto& l : lines) ImGui::TextWrapped("%s", Shorten(l, 300).c_str());
}

}  // namespace platform
