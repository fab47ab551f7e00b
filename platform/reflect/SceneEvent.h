#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/reflect/EventBinding.h"
#include "platform/reflect/FieldCodecFwd.h"

namespace platform {

class ReadContext;

// An event of a scene object (a click, a value change, a drag, a completion). Raising it
// calls its bindings from the scene file in order, then the listeners code has added.
class SceneEvent {
 public:
  using Listener = std::function<void(const Arg&)>;

  void Invoke(const Arg& value = {}) const;
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  std::vector<EventBinding> bindings;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

template <>
struct FieldCodec<SceneEvent> {
  static constexpr const char* kName = "event";
  static void Read(SceneEvent& out, const Json& j, ReadContext& ctx);
  static Json Write(const SceneEvent& e);
};

}  // namespace platform
