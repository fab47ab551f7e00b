/*
 * Raises scene events and converts their bindings to and from JSON. Reading checks each binding
 * against the type registry and its target object, so a wrong component, operation or fixed
 * argument is reported at load time. Invoke then finds the component by name again and calls the
 * operation with either the fixed argument or the event's value. Bindings run before listeners,
 * and a std::exception from one call is logged without stopping the rest. Listeners live only in
 * memory: Write stores the bindings alone.
 */
#include "platform/reflect/SceneEvent.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/reflect/OperationInfo.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace platform {

void SceneEvent::Invoke(const Arg& value) const {
  // Copies: a call may change the bindings or listeners of this very event.
  auto bindingsNow = bindings;
  for (const auto& b : bindingsNow) {
    if (!b.target) continue;
    // The lookup is repeated on every call and may fail even though Read checked it, since
    // bindings is public and components can change after loading.
    Component* c = b.target.GetComponent(b.component);
    if (!c) {
      Log::Write("Event binding: object '" + b.target.Name() + "' has no component " + b.component);
      continue;
    }
    try {
      c->CallOperation(b.op, b.dynamic ? value : b.arg);
    } catch (const std::exception& e) {
      Log::Write("Error in " + b.component + "." + b.op + " on '" + b.target.Path() + "': " + e.what());
    }
  }
  // This copy is taken after the bindings have run, so a listener added by a binding is called in
  // this round. One added by another listener waits for the next Invoke, and one removed by
  // another listener still gets this call.
  auto listenersNow = listeners_;
  for (const auto& [id, l] : listenersNow) {
    try {
      l(value);
    } catch (const std::exception& e) {
      Log::Write(std::string("Error in an event listener: ") + e.what());
    }
  }
}

// Ids start at 1 and keep rising, even after RemoveAllListeners, so an old id does not come to
// name a newer listener.
int SceneEvent::AddListener(Listener listener) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

// An unknown id changes nothing. The return must follow the erase, because erase invalidates the
// iterator the loop would advance.
void SceneEvent::RemoveListener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->first == id) {
      listeners_.erase(it);
      return;
    }
}

namespace {

Arg ReadArg(const Json& j, ReadContext& ctx) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  // The way a number is written decides the alternative: 3 becomes an int and 3.0 a float.
  // TakesArgument then accepts either for "int" and "float", but only the int for "bool".
  if (j.is_number_integer() || j.is_number_unsigned()) return j.get<int>();
  if (j.is_number_float()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_object() && j.contains("ref")) return ReadObjectRef(j, ctx);
  throw FieldError("a binding's argument is an int, float, string, bool or {\"ref\": id}, found " + JsonKind(j));
}

Json WriteArg(const Arg& a) {
  struct V {
    Json operator()(std::monostate) const { return Json(); }
    Json operator()(int v) const { return v; }
    Json operator()(float v) const { return v; }
    Json operator()(const std::string& v) const { return v; }
    Json operator()(bool v) const { return v; }
    Json operator()(const SceneObject& v) const { return ObjectRefJson(v); }
  };
  return std::visit(V{}, a);
}

}  // namespace

namespace {

// Whether a fixed argument can be passed to a parameter of this kind (the conversions
// that calls by name make).
bool TakesArgument(const std::string& parameter, const Arg& arg) {
  // ConvertArg supplies the parameter type's default when there is no argument, so this fits every
  // operation. The rules below must stay in step with ConvertArg, or a binding accepted here would
  // be skipped when called.
  if (std::holds_alternative<std::monostate>(arg)) return true;
  if (parameter.empty()) return true;  // the argument is not passed
  if (parameter == "int" || parameter == "bool")
    return std::holds_alternative<int>(arg) || std::holds_alternative<bool>(arg) ||
           (parameter == "int" && std::holds_alternative<float>(arg));
  if (parameter == "float") return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
  if (parameter == "string") return std::holds_alternative<std::string>(arg);
  return std::holds_alternative<SceneObject>(arg);  // object or component
}

}  // namespace

void FieldCodec<SceneEvent>::Read(SceneEvent& out, const Json& j, ReadContext& ctx) {
  if (!j.is_array()) throw FieldError("expected an array of bindings, found " + JsonKind(j));
  std::vector<EventBinding> bindings;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& b = j[i];
    std::string where = "binding " + std::to_string(i) + ": ";
    if (!b.is_object()) throw FieldError(where + "expected an object");
    for (const auto& [key, v] : b.items())
      if (key != "target" && key != "component" && key != "op" && key != "arg" && key != "dynamic")
        throw FieldError(where + "unknown key '" + key + "'");
    if (!b.contains("component") || !b["component"].is_string() || !b.contains("op") || !b["op"].is_string())
      throw FieldError(where + "needs \"component\" and \"op\" strings");
    EventBinding eb;
    // Leaving out "target" means the object being read, while an explicit null gives an empty
    // object and is rejected further down.
    eb.target = b.contains("target") ? ReadObjectRef(b["target"], ctx) : ctx.Self();
    eb.component = b["component"].get<std::string>();
    eb.op = b["op"].get<std::string>();
    if (b.contains("arg")) eb.arg = ReadArg(b["arg"], ctx);
    if (b.contains("dynamic")) eb.dynamic = b["dynamic"].get<bool>();
    const TypeInfo* type = TypeRegistry::Global().Find(eb.component);
    if (!type) throw FieldError(where + "unknown component type '" + eb.component + "'");
    const OperationInfo* op = type->FindOperation(eb.op);
    if (!op) throw FieldError(where + eb.component + " has no operation '" + eb.op + "'");
    // A dynamic binding's value is known only when the event is raised, so its type cannot be
    // checked here; a mismatch is logged at the call.
    if (!eb.dynamic && !TakesArgument(op->parameter, eb.arg))
      throw FieldError(where + eb.component + "." + eb.op + " takes " +
                       (op->parameter.empty() ? std::string("no argument") : op->parameter) + ", not " +
                       ArgToString(eb.arg));
    if (!eb.target) throw FieldError(where + "no target object");
    if (!eb.target.GetComponent(eb.component))
      throw FieldError(where + "object '" + eb.target.Name() + "' has no " + eb.component);
    bindings.push_back(std::move(eb));
  }
  // The old bindings are replaced only after the whole array has passed.
  out.bindings = std::move(bindings);
}

Json FieldCodec<SceneEvent>::Write(const SceneEvent& e) {
  Json a = Json::array();
  for (const auto& b : e.bindings) {
    Json j{{"target", ObjectRefJson(b.target)}, {"component", b.component}, {"op", b.op}};
    // A binding without "arg" reads back as std::monostate, the first alternative of Arg, so
    // nothing is lost by leaving it out.
    if (!std::holds_alternative<std::monostate>(b.arg)) j["arg"] = WriteArg(b.arg);
    if (b.dynamic) j["dynamic"] = true;
    a.push_back(std::move(j));
  }
  return a;
}

}  // namespace platform
