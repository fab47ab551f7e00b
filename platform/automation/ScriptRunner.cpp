/*
 * Runs a text script against the engine, one command a line, and reports the first line that
 * fails. RunFile hands the text to RunText, which goes through RunLines to Execute; Execute splits
 * a line into words and picks a handler from Table. Handlers find their targets through
 * ResolveComponent, which leaves its result in lastCursor_ for ResolveObject and ResolveValue to
 * read. Input handlers queue events on the EventSystem, and Step runs the frames that take them,
 * counting them in framesRun_ for the frame limit and for `at`. Failures travel up to RunLines as
 * exceptions.
 */
#include "platform/automation/ScriptRunner.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/ScriptError.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/WordNumber.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/reflect/FieldError.h"
#include "platform/reflect/ReadContext.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneDirector.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte outside ASCII can be.
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Bounds for counts typed in scripts: large enough for any real run, small enough that a
// typo fails at once instead of running for days.
constexpr long long kMaxFrames = 10'000'000;
// Bounds the moves of one drag or rub, a frame being run for each.
constexpr long long kMaxSteps = 100'000;
// Shared by window points, world offsets of a drag and the radius of a rub.
constexpr double kMaxCoordinate = 1e6;
// Ids are unsigned 64-bit numbers but are parsed as signed ones, so the signed maximum is the
// limit here.
constexpr long long kMaxId = std::numeric_limits<long long>::max();

// Turns the object references inside JSON values into live objects, both when a path passes
// through a reference and when `set value` writes a field.
class RuntimeContext : public ReadContext {
 public:
  RuntimeContext(Engine& e, std::function<SceneObject(const std::string&)> find) : e_(e), find_(std::move(find)) {}
  SceneObject ResolveObject(const std::string& id) override {
    // "#12" is looked up as id 12 first. If no such node is left, the whole text "#12" goes on to
    // the search by name, and the error comes from there.
    if (!id.empty() && id[0] == '#') {
      auto n = e_.GetWorld().NodeById(
          static_cast<std::uint64_t>(WordNumber::WholeOrThrow(id.substr(1), 0, kMaxId, "object id")));
      if (n) return detail::Access::Handle(n);
    }
    SceneObject o = find_(id);
    if (!o) throw FieldError("no object '" + id + "'");
    return o;
  }

 private:
  Engine& e_;
  std::function<SceneObject(const std::string&)> find_;
};

}  // namespace

// Where a path has got to: an object, a component, or a value inside a field.
struct ScriptRunner::Cursor {
  // Tells which members count: object for Object, object and component for Component, and also
  // field, sub and value for Value.
  enum class Kind { Object, Component, Value } kind = Kind::Object;
  SceneObject object;
  Component* component = nullptr;
  const FieldInfo* field = nullptr;
  std::vector<Json> sub;  // keys (strings) and indices (numbers) below the field
  // A JSON copy of what the path reached. Changing it does not change the component; DoSetValue
  // has to send the whole field back.
  Json value;
};

// The log mark is taken at once, so `expect log` does not match lines logged before the runner
// existed.
ScriptRunner::ScriptRunner(Engine& engine, Renderer* renderer) : engine_(engine), renderer_(renderer) {
  logMark_ = Log::Mark();
}

// Kept in this file, where Cursor and ScreenshotWriter are complete types, because destroying an
// owning pointer may need the full type.
ScriptRunner::~ScriptRunner() = default;

// Tries the world's own Find first, then walks the nodes, inactive ones included. The result may
// be an empty handle, so callers have to test it.
SceneObject ScriptRunner::FindAny(const std::string& nameOrPath) {
  SceneObject o = engine_.GetWorld().Find(nameOrPath);
  if (o) return o;
  // Inactive objects too, so that "expect inactive" can name them.
  std::shared_ptr<detail::ObjectNode> hit;
  // With a slash the text may also be the tail of a path: "Panel/Button" matches
  // "Canvas/Panel/Button" but not "Canvas/BigPanel/Button", since the tail must begin after a
  // slash. Without one, the node's name must match exactly.
  bool isPath = nameOrPath.find('/') != std::string::npos;
  engine_.GetWorld().ForEachNode(
      [&](detail::ObjectNode& n) {
        // The callback cannot end the walk, so once a node is found the others are passed over and
        // the first match stands.
        if (hit) return;
        SceneObject so = detail::Access::Handle(engine_.GetWorld().NodeById(n.id));
        if (isPath ? so.Path() == nameOrPath || so.Path().ends_with("/" + nameOrPath) : n.name == nameOrPath)
          hit = engine_.GetWorld().NodeById(n.id);
      },
      false);
  return detail::Access::Handle(hit);
}

namespace {

// Reads "@Type", "Name", "Parent/Child" and the ":Type", ".field", "[i]" steps after them.
class PathReader {
 public:
  // Works on its own copy of the path, so the reader does not depend on how long the caller's
  // string lives.
  explicit PathReader(const std::string& p) : p_(p) {}
  bool Done() const { return i_ >= p_.size(); }
  // Gives '\0' at the end, so an empty path is no '@' path and falls to the search by name.
  char Peek() const { return Done() ? '\0' : p_[i_]; }
  void Skip() { ++i_; }
  // Takes letters, digits and underscores and stops at the first other character, which the caller
  // reads as the next step. An empty name is an error.
  std::string Ident() {
    std::size_t s = i_;
    while (!Done() && IsIdent(p_[i_])) ++i_;
    if (s == i_) throw ScriptError("expected a name at '" + p_.substr(s) + "' in '" + p_ + "'");
    return p_.substr(s, i_ - s);
  }
  // Stops at ':' alone, so an object name may hold dots, spaces, slashes and brackets.
  // "Door.Left:Image.color" gives "Door.Left", and "Door.Left" without a colon is wholly a name,
  // not a field.
  std::string ObjectName() {
    std::size_t s = i_;
    while (!Done() && p_[i_] != ':') ++i_;
    return p_.substr(s, i_ - s);
  }
  // Called with the '[' already skipped; it also takes the ']', so the reader stands on the next
  // step afterwards.
  int Index() {
    std::size_t s = i_;
    while (!Done() && p_[i_] != ']') ++i_;
    if (Done()) throw ScriptError("missing ']' in '" + p_ + "'");
    std::string n = p_.substr(s, i_ - s);
    ++i_;
    if (auto k = WordNumber::Whole(n, 0, std::numeric_limits<int>::max(), "index")) return static_cast<int>(*k);
    throw ScriptError("bad index '" + n + "' in '" + p_ + "'");
  }

 private:
  std::string p_;
  std::size_t i_ = 0;
};

}  // namespace

// Walks a path step by step and keeps where it ended in lastCursor_. "Hero:Mover.speed" goes from
// the object Hero to its component Mover to the value of speed. The return value is the component
// if the path ends on one, and null if it ends on an object or a value; callers that accept those
// read lastCursor_.
Component* ScriptRunner::ResolveComponent(const std::string& path) {
  PathReader r(path);
  Cursor c;
  // Lets a path go on through a reference: in "@Game.hero:Animator" the field hero holds a
  // reference, and ':' needs the object behind it.
  auto toObject = [&] {
    if (c.kind == Cursor::Kind::Value) {
      if (!c.value.is_object() || !c.value.contains("ref"))
        throw ScriptError("'" + path + "' does not hold an object reference");
      RuntimeContext ctx(engine_, [this](const std::string& n) { return FindAny(n); });
      c.object = ctx.ResolveObject(c.value["ref"].get<std::string>());
      c.kind = Cursor::Kind::Object;
    }
  };
  if (r.Peek() == '@') {
    r.Skip();
    std::string type = r.Ident();
    Component* found = nullptr;
    // Two rounds, so that a component on an active object wins over one on an inactive object,
    // wherever the two stand in the walk.
    for (bool activeOnly : {true, false}) {
      engine_.GetWorld().ForEachNode(
          [&](detail::ObjectNode& n) {
            // Keeps the first match, as the walk itself goes on to the remaining nodes.
            if (found) return;
            for (auto& comp : n.components)
              if (detail::Access::Type(*comp) && detail::Access::Type(*comp)->IsA(type)) {
                found = comp.get();
                return;
              }
          },
          activeOnly);
      if (found) break;
    }
    if (!found) throw ScriptError("no component " + type + " in the scene");
    c.kind = Cursor::Kind::Component;
    c.component = found;
    c.object = found->Object();
  } else {
    std::string name = r.ObjectName();
    // Split leaves quotes in a word, so "Main Menu":Image arrives with them and they come off
    // here. The size test keeps a lone quote character from counting as a pair.
    if (!name.empty() && name.front() == '"' && name.back() == '"' && name.size() >= 2)
      name = name.substr(1, name.size() - 2);
    c.object = FindAny(name);
    if (!c.object) throw ScriptError("no object '" + name + "'");
  }
  while (!r.Done()) {
    char ch = r.Peek();
    r.Skip();
    // Works after a component too: c.object still holds its owner, so ':' then moves to another
    // component of the same object.
    if (ch == ':') {
      toObject();
      std::string type = r.Ident();
      c.component = c.object.GetComponent(type);
      if (!c.component) throw ScriptError("object '" + c.object.Path() + "' has no " + type);
      c.kind = Cursor::Kind::Component;
      // Field and sub steps belong to the component left behind; kept, they would make DoSetValue
      // follow a mixed path.
      c.field = nullptr;
      c.sub.clear();
    } else if (ch == '.') {
      std::string f = r.Ident();
      if (c.kind == Cursor::Kind::Component) {
        c.field = c.component->Type().FindField(f);
        if (!c.field) throw ScriptError(c.component->Type().Name() + " has no field '" + f + "'");
        // FieldInfo is named from the component's side: write puts the field out as JSON, read
        // takes JSON in.
        c.value = c.field->write(*c.component);
        c.kind = Cursor::Kind::Value;
      } else if (c.kind == Cursor::Kind::Value) {
        if (!c.value.is_object() || !c.value.contains(f)) throw ScriptError("'" + path + "': no part '" + f + "'");
        c.value = c.value[f];
        // Remembers the step below the field, so that DoSetValue can walk the same way through a
        // fresh copy of the field.
        c.sub.emplace_back(f);
      } else {
        throw ScriptError("'" + path + "': a field needs a component (REF:Type.field)");
      }
    } else if (ch == '[') {
      // The index is read before the type check, so that the error can name it.
      int k = r.Index();
      if (c.kind != Cursor::Kind::Value || !c.value.is_array())
        throw ScriptError("'" + path + "': [" + std::to_string(k) + "] needs an array");
      if (k < 0 || k >= static_cast<int>(c.value.size()))
        throw ScriptError("'" + path + "': index " + std::to_string(k) + " out of range (size " +
                          std::to_string(c.value.size()) + ")");
      c.value = c.value[static_cast<std::size_t>(k)];
      c.sub.emplace_back(k);
    } else {
      throw ScriptError("unexpected '" + std::string(1, ch) + "' in '" + path + "'");
    }
  }
  // Stored after the last step has succeeded. A path that throws leaves the previous cursor in
  // place, so lastCursor_ may be read only after a call that returned.
  lastCursor_ = std::make_shared<Cursor>(c);
  return c.kind == Cursor::Kind::Component ? c.component : nullptr;
}

// Accepts a path that ends on an object, on a component, which gives its owner, or on a value that
// holds a reference, which gives the object referred to.
SceneObject ScriptRunner::ResolveObject(const std::string& ref) {
  ResolveComponent(ref);
  Cursor c = *lastCursor_;
  if (c.kind == Cursor::Kind::Value) {
    if (!c.value.is_object() || !c.value.contains("ref")) throw ScriptError("'" + ref + "' does not name an object");
    RuntimeContext ctx(engine_, [this](const std::string& n) { return FindAny(n); });
    return ctx.ResolveObject(c.value["ref"].get<std::string>());
  }
  return c.object;
}

// Gives the value as it is now; DoWaitUntil calls this again after each frame to see a change.
Json ScriptRunner::ResolveValue(const std::string& path) {
  ResolveComponent(path);
  if (lastCursor_->kind != Cursor::Kind::Value) throw ScriptError("'" + path + "' is not a value (REF:Type.field)");
  return lastCursor_->value;
}

// Camera screen points count from the bottom left of the viewport, window points from the top left
// of the window. For a viewport at y 40 with height 720, screen y 100 becomes 40 + 720 - 100 =
// 660. Without a renderer the viewport is the whole screen.
Vec2 ScriptRunner::WorldToWindow(const Vec3& world) {
  Camera* cam = Camera::Main();
  if (!cam) throw ScriptError("the scene has no \"Main Camera\"");
  Vec3 s = cam->WorldToScreenPoint(world);
  Renderer::Viewport v;
  if (renderer_) v = renderer_->GameViewport();
  else v = {0, 0, static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())};
  return {static_cast<float>(v.x) + s.x, static_cast<float>(v.y) + static_cast<float>(v.h) - s.y};
}

// Undoes WorldToWindow for x and y: window y 660 in a viewport at y 40 with height 720 gives
// screen y 720 - (660 - 40) = 100. The two must change together, since DoDrag and DoRub go through
// both.
Vec3 ScriptRunner::WindowToWorld(Vec2 window) {
  Camera* cam = Camera::Main();
  if (!cam) throw ScriptError("the scene has no \"Main Camera\"");
  Renderer::Viewport v;
  if (renderer_) v = renderer_->GameViewport();
  else v = {0, 0, static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())};
  return cam->ScreenToWorldPoint(
      {window.x - static_cast<float>(v.x), static_cast<float>(v.h) - (window.y - static_cast<float>(v.y)), 100});
}

// Picks the window point that a finger aimed at the object would touch: its position, or the
// middle of its rectangle if it has a RectTransform.
Vec2 ScriptRunner::TouchPoint(const SceneObject& object) {
  if (!object) throw ScriptError("the object no longer exists");
  const Transform& t = object.GetTransform();
  Vec3 at = t.Position();
  if (auto* r = object.GetComponent<RectTransform>()) {
    Vec2 s = r->SizeDelta(), p = r->Pivot();
    // The position of a RectTransform is its pivot, which may lie on an edge. With pivot (0, 0)
    // and size 200 x 100 the local offset is (100, 50), the middle; with pivot (0.5, 0.5) it is
    // zero.
    at = t.TransformPoint({(0.5f - p.x) * s.x, (0.5f - p.y) * s.y, 0});
  }
  return WorldToWindow(at);
}

// Commands run their frames through here, which keeps framesRun_ and the limit right. Calling
// engine_.Step() elsewhere would put `at` out of step.
void ScriptRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A negative limit means none. The test comes before the frame, so a limit of 10 runs ten
    // frames and stops at the request for the eleventh. The exception unwinds the command in
    // progress, and RunLines takes it as a normal end.
    if (frameLimit_ >= 0 && framesRun_ >= frameLimit_) {
      cutShort_ = true;
      throw FrameLimitReached{};
    }
    engine_.Step();
    ++framesRun_;
    if (renderer_) renderer_->Present();
  }
}

// Queues the event without running a frame; callers Step afterwards. The finger number is fixed,
// so that a down, its moves and its up belong to one touch.
void ScriptRunner::PointerAt(RawPointer::Phase phase, Vec2 window) {
  RawPointer p;
  p.phase = phase;
  p.x = window.x;
  p.y = window.y;
  p.touch = true;
  p.finger = 1;
  EventSystem::Of(engine_).Queue(p);
}

// Splits at white space outside quotes. The quote characters stay in the words: ParseLiteral needs
// them to tell the string "5" from the number 5, and an empty string "" remains a word of two
// characters instead of vanishing.
std::vector<std::string> ScriptRunner::Split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char ch : line) {
    if (ch == '"') {
      // A quote may open or close in the middle of a word, so "Main Menu":Image stays one word.
      quoted = !quoted;
      cur += ch;
    } else if (std::isspace(static_cast<unsigned char>(ch)) && !quoted) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (quoted) throw ScriptError("unclosed quote");
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Reads the right-hand side of a comparison or assignment. The order of the tests decides the
// type: quoted text is a string whatever it holds, then come true, false and null, then numbers,
// and what is left must name an object.
Json ScriptRunner::ParseLiteral(const std::string& t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  if (t == "true") return true;
  if (t == "false") return false;
  if (t == "null") return Json();
  // Whole numbers are tried before real ones, so that 3 stays an integer. DoCall and
  // DoExpectSetting choose by that type.
  if (auto i = WordNumber::Whole(t, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), ""))
    return *i;
  if (auto d = WordNumber::Real(t, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), ""))
    return *d;
  // A number too large to hold (1e400) is an error, not an object of that name.
  char* end = nullptr;
  // For 1e400 strtod uses up the whole word, so it is a number even though Real refused it. The
  // test for a final digit lets words such as "inf" and "nan", which strtod also accepts, go on as
  // object names.
  std::strtod(t.c_str(), &end);
  if (!t.empty() && end && *end == '\0' && std::isdigit(static_cast<unsigned char>(t.back())))
    throw ScriptError("literal: expected a finite number, found '" + t + "'");
  SceneObject o = ResolveObject(t);
  // The id says exactly which object is meant, even among several of one name; the name is there
  // for comparing with a string.
  return Json{{"ref", "#" + std::to_string(o.Id())}, {"name", o.Name()}};
}

// Compares by the kinds of both sides: numbers with a tolerance, references by id or name, strings
// in order, and anything else for equality alone.
bool ScriptRunner::Compare(const Json& found, const std::string& op, const Json& lit, const std::string& text) {
  auto order = [&](double a, double b) -> bool {
    // Absorbs float rounding. The strict comparisons need a gap larger than this: 0.99995 counts
    // as equal to 1, so it is not < 1, although <= holds.
    const double eps = 1e-4;
    if (op == "==") return std::fabs(a - b) <= eps;
    if (op == "!=") return std::fabs(a - b) > eps;
    if (op == "<") return a < b - eps;
    if (op == "<=") return a <= b + eps;
    if (op == ">") return a > b + eps;
    if (op == ">=") return a >= b - eps;
    throw ScriptError("unknown comparison '" + op + "'");
  };
  if (found.is_number() && lit.is_number()) return order(found.get<double>(), lit.get<double>());
  // A flag may be checked against 1 or 0 as well as against true or false.
  if (found.is_boolean() && lit.is_number()) return order(found.get<bool>() ? 1 : 0, lit.get<double>());
  bool equal;
  if (found.is_object() && found.contains("ref")) {
    // A string literal is matched against the referenced object's name, so any object with that
    // name passes; an unquoted literal must be the same object.
    if (lit.is_string()) equal = found.value("name", "") == lit.get<std::string>();
    else if (lit.is_object() && lit.contains("ref")) equal = found["ref"] == lit["ref"];
    else equal = false;
  } else if (found.is_string() && lit.is_string() && op != "==" && op != "!=") {
    // Order here is by character, not by numeric value: "10" < "9" holds.
    std::string a = found.get<std::string>(), b = lit.get<std::string>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    throw ScriptError("unknown comparison '" + op + "'");
  } else {
    // Takes strings under == and !=, flags, null, arrays and mixed kinds. A number against a
    // string is simply unequal, not an error.
    equal = found == lit;
  }
  (void)text;
  if (op == "==") return equal;
  if (op == "!=") return !equal;
  throw ScriptError("'" + op + "' compares numbers and strings only");
}

namespace {

// A line's words must reach `n`, else the line fails with the command's usage.
void Need(const std::vector<std::string>& words, std::size_t n, const char* form) {
  if (words.size() < n) throw ScriptError(std::string("usage: ") + form);
}

// Takes off one pair of quotes around the whole word. A word such as "Main Menu":Image does not
// end in a quote, so it passes unchanged and ResolveComponent strips the name itself.
std::string Unquote(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// The word after `key` anywhere on the line ("steps 4", "max 2").
std::optional<std::string> OptionAfter(const std::vector<std::string>& words, const std::string& key) {
  // The loop ends one word early because a value must follow the key. A key in last place
  // therefore counts as absent.
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == key) return words[i + 1];
  return std::nullopt;
}

// Splits at the first comma: "1.5,-2" gives x 1.5 and y -2. The unit is up to the caller: window
// pixels for `tap at`, world units for `drag ... by`.
Vec2 Point(const std::string& w, const char* form) {
  auto comma = w.find(',');
  if (comma == std::string::npos) throw ScriptError(std::string("usage: ") + form);
  return {static_cast<float>(WordNumber::RealOrThrow(w.substr(0, comma), -kMaxCoordinate, kMaxCoordinate, "x")),
          static_cast<float>(WordNumber::RealOrThrow(w.substr(comma + 1), -kMaxCoordinate, kMaxCoordinate, "y"))};
}

// A whole number with nothing after it, at least `least` (the one parser of typed numbers).
long long RecordedWhole(const std::string& word, long long least, const char* what) {
  if (auto n = WordNumber::Whole(word, least, std::numeric_limits<long long>::max(), what)) return *n;
  throw ScriptError(std::string(what) + " must be a whole number" +
                    (least == std::numeric_limits<long long>::min() ? "" : " from " + std::to_string(least)) +
                    ", not '" + word + "'");
}

// "X,Y" in window pixels, both finite.
Vec2 RecordedPoint(const std::string& word) {
  auto comma = word.find(',');
  // Both halves share one message that quotes the whole word, so the reader sees the point as it
  // was typed.
  auto number = [&](const std::string& part) {
    auto v = WordNumber::Real(part, -kMaxCoordinate, kMaxCoordinate, "point");
    if (!v) throw ScriptError("the point must be X,Y in window pixels, not '" + word + "'");
    return static_cast<float>(*v);
  };
  if (comma == std::string::npos) throw ScriptError("the point must be X,Y in window pixels, not '" + word + "'");
  return {number(word.substr(0, comma)), number(word.substr(comma + 1))};
}

int RecordedKey(const std::string& word) {
  if (word == "back") return Input::kBackKey;
  const long long code = RecordedWhole(word, 0, "a key code");
  // RecordedWhole allows the full range of long long, so the upper bound has to be checked before
  // the cast to int.
  if (code > std::numeric_limits<int>::max()) throw ScriptError("no key has the code " + word);
  return static_cast<int>(code);
}

constexpr const char* kSetUsage =
    "set setting KEY int|float|string VALUE | set value VALUE LITERAL | set clock ... | set seed N";
// Used once a third word is there: the clock and seed forms drop out of the hint, leaving the two
// that take a key or path and a value.
constexpr const char* kSetWithValueUsage = "set setting KEY int|float|string VALUE | set value VALUE LITERAL";
constexpr const char* kPointerUsage = "usage: pointer down|move|up X,Y [touch FINGER]";
constexpr const char* kKeyChangeUsage = "usage: key down|up back|CODE";

}  // namespace

// One row a form, in the order docs/automation.md lists them. A line picks the row named
// by its first two words, else by its first word. Forms of one command share a handler;
// a row without usage is a family's answer to a second word it does not know.
const std::vector<ScriptRunner::Command>& ScriptRunner::Table() {
  // Built once, so the row pointer taken in Execute stays valid. The two drag rows share a name
  // and a handler; Execute picks the first, and the second is there so that CommandForms lists
  // both forms.
  static const std::vector<Command> table = {
      {{"start", "start SCENE"}, &ScriptRunner::DoStart},
      {{"wait", "wait SECONDS"}, &ScriptRunner::DoWait},
      {{"wait until", "wait until VALUE OP LITERAL [max SECONDS]"}, &ScriptRunner::DoWaitUntil},
      {{"frames", "frames N"}, &ScriptRunner::DoFrames},
      {{"key back", "key back"}, &ScriptRunner::DoKeyBack},
      {{"tap", "tap REF"}, &ScriptRunner::DoTap},
      {{"tap at", "tap at X,Y"}, &ScriptRunner::DoTapAt},
      {{"press", "press REF"}, &ScriptRunner::DoPress},
      {{"release", "release"}, &ScriptRunner::DoRelease},
      {{"drag", "drag REF to REF [steps N]"}, &ScriptRunner::DoDrag},
      {{"drag", "drag REF by DX,DY [steps N]"}, &ScriptRunner::DoDrag},
      {{"rub", "rub REF on REF [events N] [radius R]"}, &ScriptRunner::DoRub},
      {{"call", "call COMPONENT.Operation [ARG]"}, &ScriptRunner::DoCall},
      {{"expect active", "expect active REF"}, &ScriptRunner::DoExpectActive},
      {{"expect inactive", "expect inactive REF"}, &ScriptRunner::DoExpectActive},
      {{"expect value", "expect value VALUE OP LITERAL"}, &ScriptRunner::DoExpectValue},
      {{"expect setting", "expect setting KEY OP LITERAL"}, &ScriptRunner::DoExpectSetting},
      {{"expect stored", "expect stored KEY OP LITERAL"}, &ScriptRunner::DoExpectStored},
      {{"expect log", "expect log \"TEXT\""}, &ScriptRunner::DoExpectLog},
      {{"expect nolog", "expect nolog \"TEXT\""}, &ScriptRunner::DoExpectLog},
      {{"expect scene", "expect scene NAME"}, &ScriptRunner::DoExpectScene},
      {{"expect state", "expect state REF \"STATE\""}, &ScriptRunner::DoExpectState},
      {{"expect", ""}, &ScriptRunner::DoExpectUnknown},
      {{"set setting", "set setting KEY int|float|string VALUE"}, &ScriptRunner::DoSetSetting},
      {{"set value", "set value VALUE LITERAL"}, &ScriptRunner::DoSetValue},
      {{"set clock", "set clock YYYY-MM-DD HH:MM:SS"}, &ScriptRunner::DoSetClock},
      {{"set seed", "set seed N"}, &ScriptRunner::DoSetSeed},
      {{"set", ""}, &ScriptRunner::DoSetUnknown},
      {{"screenshot", "screenshot FILE"}, &ScriptRunner::DoScreenshot},
      {{"seed", "seed N"}, &ScriptRunner::DoSeed},
      {{"at", "at FRAME"}, &ScriptRunner::DoAt},
      {{"pointer down", "pointer down X,Y [touch FINGER]"}, &ScriptRunner::DoPointer},
      {{"pointer move", "pointer move X,Y [touch FINGER]"}, &ScriptRunner::DoPointer},
      {{"pointer up", "pointer up X,Y [touch FINGER]"}, &ScriptRunner::DoPointer},
      {{"pointer", ""}, &ScriptRunner::DoPointerUnknown},
      {{"key down", "key down back|CODE"}, &ScriptRunner::DoKeyChange},
      {{"key up", "key up back|CODE"}, &ScriptRunner::DoKeyChange},
      {{"key", ""}, &ScriptRunner::DoKeyUnknown},
  };
  return table;
}

// Gives the forms in table order and leaves out the family rows, whose usage is empty.
std::vector<ScriptRunner::CommandForm> ScriptRunner::CommandForms() {
  std::vector<CommandForm> forms;
  for (const auto& row : Table())
    if (!row.form.usage.empty()) forms.push_back(row.form);
  return forms;
}

// Runs one line; a blank one does nothing. "tap at 5,5" matches the row "tap at", while "tap Door"
// finds no two-word row and falls back to "tap". An unknown second word, as in "expect foo", lands
// on the family row, which throws the error.
void ScriptRunner::Execute(const std::string& raw) {
  auto words = Split(raw);
  if (words.empty()) return;
  const Command* pick = nullptr;
  const std::string two = words.size() > 1 ? words[0] + " " + words[1] : std::string();
  for (const auto& row : Table()) {
    if (!two.empty() && row.form.name == two) {
      pick = &row;
      break;
    }
    // Held as a fallback while the search goes on, because the two-word row may come later: "wait"
    // stands before "wait until" in the table.
    if (!pick && row.form.name == words[0]) pick = &row;
  }
  if (!pick) throw ScriptError("unknown command '" + words[0] + "'");
  (this->*pick->run)(words);
}

void ScriptRunner::DoStart(const Words& words) {
  Need(words, 2, "start SCENE");
  // Named ahead, the scene's pictures decode on the workers while it is built, and the
  // first frame drawn (a screenshot) waits for them instead of reading each in turn.
  engine_.Scenes().Prepare(words[1]);
  if (!engine_.Scenes().Load(words[1], LoadSceneMode::Single)) throw ScriptError("unknown scene '" + words[1] + "'");
  Step();
  // Checked after the frame, once the requested load has had its chance to make the scene active.
  if (engine_.Scenes().Active().name != words[1]) throw ScriptError("scene '" + words[1] + "' did not load");
}

void ScriptRunner::DoWaitUntil(const Words& words) {
  // One frame at a time, up to max seconds of game time: for what arrives after a
  // time the script need not know (an ad load's latency).
  Need(words, 5, "wait until VALUE OP LITERAL [max SECONDS]");
  // Read once, before any frame. A literal that names an object must therefore exist now, and it
  // stays that object for the whole wait.
  Json lit = ParseLiteral(words[4]);
  const auto maxWord = OptionAfter(words, "max");
  const double maxSeconds =
      maxWord
          ? WordNumber::RealOrThrow(*maxWord, 0, static_cast<double>(kMaxFrames) * engine_.Options().fixedStep, "max")
          : 30.0;
  // Seconds become a count of frames: at a fixed step of 0.02, the default 30 seconds are 1500
  // frames.
  const int limit = static_cast<int>(std::lround(maxSeconds / engine_.Options().fixedStep));
  Json found;
  for (int frame = 0;; ++frame) {
    // The path is walked anew for each test, since objects may come and go between frames. If it
    // cannot be resolved the command fails at once; it does not wait for the object to appear.
    found = ResolveValue(words[2]);
    if (Compare(found, words[3], lit, words[4])) break;
    // The test comes before the frame, so a value that already fits costs no frame. With a limit
    // of 3, three frames run and four tests are made; "max 0" tests once.
    if (frame >= limit) throw ScriptError("still found " + found.dump());
    Step();
  }
}

void ScriptRunner::DoWait(const Words& words) {
  Need(words, 2, "wait SECONDS");
  const double step = engine_.Options().fixedStep;
  // The bound is kMaxFrames expressed in seconds, which keeps the rounded frame count within an
  // int.
  double seconds = WordNumber::RealOrThrow(words[1], 0, static_cast<double>(kMaxFrames) * step, "wait");
  // Rounds to the nearest frame: at a step of 0.02, 1 second is 50 frames and 0.005 seconds is
  // none.
  Step(static_cast<int>(std::lround(seconds / step)));
}

void ScriptRunner::DoFrames(const Words& words) {
  Need(words, 2, "frames N");
  Step(static_cast<int>(WordNumber::WholeOrThrow(words[1], 0, kMaxFrames, "frames")));
}

// Holds the key down for one frame. The release is queued but no frame is run for it here, so it
// waits for the next command that steps.
void ScriptRunner::DoKeyBack(const Words&) {
  EventSystem::Of(engine_).QueueKey(KeyCode::Back, true);
  Step();
  EventSystem::Of(engine_).QueueKey(KeyCode::Back, false);
}

void ScriptRunner::DoKeyUnknown(const Words& words) {
  Need(words, 2, "key back");
  throw ScriptError("only 'key back' is known");
}

// Down and up go into separate frames, so a tap takes two frames and the game can see the pressed
// state between them.
void ScriptRunner::TapAt(Vec2 at) {
  PointerAt(RawPointer::Phase::Down, at);
  Step();
  PointerAt(RawPointer::Phase::Up, at);
  Step();
}

void ScriptRunner::DoTap(const Words& words) {
  Need(words, 2, "tap REF | tap at X,Y");
  TapAt(TouchPoint(ResolveObject(Unquote(words[1]))));
}

void ScriptRunner::DoTapAt(const Words& words) {
  Need(words, 3, "tap at X,Y");
  TapAt(Point(words[2], "tap at X,Y"));
}

void ScriptRunner::DoPress(const Words& words) {
  Need(words, 2, "press REF");
  // The point is kept for `release`, so the finger lifts where it went down even if the object has
  // moved or gone by then.
  pressAt_ = TouchPoint(ResolveObject(Unquote(words[1])));
  PointerAt(RawPointer::Phase::Down, pressAt_);
  Step();
}

void ScriptRunner::DoRelease(const Words&) {
  PointerAt(RawPointer::Phase::Up, pressAt_);
  Step();
}

// Both end points are fixed before the finger goes down, so an object that moves during the drag
// does not bend the path. The whole command takes steps + 3 frames, or 13 with the default of 10
// steps.
void ScriptRunner::DoDrag(const Words& words) {
  Need(words, 4, "drag REF to REF [steps N] | drag REF by DX,DY [steps N]");
  SceneObject from = ResolveObject(Unquote(words[1]));
  Vec2 a = TouchPoint(from);
  Vec2 b;
  if (words[2] == "to") {
    b = TouchPoint(ResolveObject(Unquote(words[3])));
  } else if (words[2] == "by") {
    // The offset is in world units, so the start point goes to world space, is shifted, and comes
    // back to window pixels. A positive DY therefore means up in the world, not down the window.
    Vec2 by = Point(words[3], "drag REF by DX,DY");
    Vec3 w = WindowToWorld(a) + Vec3{by.x, by.y, 0};
    b = WorldToWindow(w);
  } else {
    throw ScriptError("usage: drag REF to REF | drag REF by DX,DY");
  }
  auto stepsWord = OptionAfter(words, "steps");
  int steps = stepsWord ? static_cast<int>(WordNumber::WholeOrThrow(*stepsWord, 1, kMaxSteps, "steps")) : 10;
  PointerAt(RawPointer::Phase::Down, a);
  Step();
  // Queued after the press has had its frame and before the first move, so the moves that follow
  // belong to a drag.
  EventSystem::Of(engine_).QueueBeginDrag();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // With 4 steps the moves go to 1/4, 1/2 and 3/4 of the way and then to b itself, so float
    // rounding cannot leave the last move beside the target.
    PointerAt(RawPointer::Phase::Move, i == steps ? b : a + (b - a) * t);
    Step();
  }
  PointerAt(RawPointer::Phase::Up, b);
  Step();
}

// Presses on the first object, carries the touch to the second, moves it about there, and releases
// at the second object's touch point. The points are computed once, so a target that moves is not
// followed.
void ScriptRunner::DoRub(const Words& words) {
  Need(words, 4, "rub REF on REF [events N] [radius R]");
  if (words[2] != "on") throw ScriptError("usage: rub REF on REF [events N] [radius R]");
  Vec2 a = TouchPoint(ResolveObject(Unquote(words[1])));
  SceneObject target = ResolveObject(Unquote(words[3]));
  Vec2 b = TouchPoint(target);
  auto eventsWord = OptionAfter(words, "events"), radiusWord = OptionAfter(words, "radius");
  int events = eventsWord ? static_cast<int>(WordNumber::WholeOrThrow(*eventsWord, 0, kMaxSteps, "events")) : 20;
  float radius = radiusWord ? static_cast<float>(WordNumber::RealOrThrow(*radiusWord, 0, kMaxCoordinate, "radius"))
                            : 0.2f;
  // The circle is laid out in world units, so the radius means the same size in the scene whatever
  // the window size.
  Vec3 centre = WindowToWorld(b);
  PointerAt(RawPointer::Phase::Down, a);
  Step();
  EventSystem::Of(engine_).QueueBeginDrag();
  PointerAt(RawPointer::Phase::Move, b);
  Step();
  for (int i = 0; i < events; ++i) {
    // Around the target on a small circle, so every move is a real drag move.
    float ang = static_cast<float>(i) * 2.399963f;
    // The distance cycles through five values from 0.48 to 1 times the radius. With the default
    // 0.2 that is 0.096 to 0.2, so the touch does not sit on the centre.
    float r = radius * (0.35f + 0.65f * static_cast<float>((i % 5) + 1) / 5.0f);
    Vec3 w = centre + Vec3{std::cos(ang) * r, std::sin(ang) * r, 0};
    PointerAt(RawPointer::Phase::Move, WorldToWindow(w));
    Step();
  }
  PointerAt(RawPointer::Phase::Up, b);
  Step();
}

void ScriptRunner::DoCall(const Words& words) {
  Need(words, 2, "call COMPONENT.Operation [ARG]");
  // The last dot separates the operation, since the path before it may hold dots too:
  // "@Game.hero:Animator.Play" splits into "@Game.hero:Animator" and "Play".
  auto dot = words[1].rfind('.');
  if (dot == std::string::npos) throw ScriptError("usage: call COMPONENT.Operation [ARG]");
  // Null here means that the path resolved but ended on an object or a value, which has no
  // operations.
  Component* c = ResolveComponent(words[1].substr(0, dot));
  if (!c) throw ScriptError("'" + words[1].substr(0, dot) + "' is not a component");
  std::string op = words[1].substr(dot + 1);
  if (!c->Type().FindOperation(op)) throw ScriptError(c->Type().Name() + " has no operation '" + op + "'");
  Arg arg;
  if (words.size() > 2) {
    Json lit = ParseLiteral(words[2]);
    // Integers are tested before numbers in general, because is_number holds for them too. An
    // object literal is resolved again from its word, as the JSON form holds a reference and not
    // the object. For null, arg stays as constructed.
    if (lit.is_boolean()) arg = lit.get<bool>();
    else if (lit.is_number_integer()) arg = lit.get<int>();
    else if (lit.is_number()) arg = lit.get<float>();
    else if (lit.is_string()) arg = lit.get<std::string>();
    else if (lit.is_object()) arg = ResolveObject(words[2]);
  }
  detail::World::Guard(*c, op.c_str(), [&] { c->CallOperation(op, arg); });
}

void ScriptRunner::DoExpectUnknown(const Words& words) {
  Need(words, 2, "expect ...");
  throw ScriptError("unknown expectation '" + words[1] + "'");
}

// Serves both `expect active` and `expect inactive`. The object must exist in either case: a
// missing one fails in ResolveObject and does not pass as inactive. Activity is that of the whole
// chain of parents, not of the object's own flag.
void ScriptRunner::DoExpectActive(const Words& words) {
  Need(words, 3, "expect active REF");
  SceneObject o = ResolveObject(Unquote(words[2]));
  bool active = o.ActiveInHierarchy();
  if (active != (words[1] == "active"))
    throw ScriptError("found '" + o.Path() + "' " + (active ? "active" : "inactive"));
}

// Looks once, at the current frame; `wait until` is the form that gives the value time to arrive.
void ScriptRunner::DoExpectValue(const Words& words) {
  Need(words, 5, "expect value VALUE OP LITERAL");
  Json found = ResolveValue(words[2]);
  Json lit = ParseLiteral(words[4]);
  if (!Compare(found, words[3], lit, words[4])) throw ScriptError("found " + found.dump());
}

void ScriptRunner::DoExpectSetting(const Words& words) {
  Need(words, 5, "expect setting KEY OP LITERAL");
  Json lit = ParseLiteral(words[4]);
  auto& s = engine_.Settings();
  const std::string key = Unquote(words[2]);
  // Without this test a missing key would be compared through the fallback values below, and a
  // comparison such as != could pass.
  if (!s.HasKey(key)) throw ScriptError("found no stored value under '" + key + "'");
  Json found;
  // The literal's type picks the getter: 3 reads an int, 3.5 a float and "abc" a string. The NaN
  // fallback satisfies none of the comparisons in Compare.
  if (lit.is_number_integer()) found = s.GetInt(key, std::numeric_limits<int>::min());
  else if (lit.is_number()) found = s.GetFloat(key, std::nanf(""));
  else found = s.GetString(key, "");
  if (!Compare(found, words[3], lit, words[4])) throw ScriptError("found " + found.dump());
}

void ScriptRunner::DoExpectStored(const Words& words) {
  // From the file, not the copy in memory: a write that never reached the disk shows.
  Need(words, 5, "expect stored KEY OP LITERAL");
  Json lit = ParseLiteral(words[4]);
  std::string error;
  auto v = engine_.Settings().ReadFromFile(Unquote(words[2]), &error);
  if (!v) throw ScriptError("found " + error);
  // The stored value may be of several types; visit turns whichever one it holds into JSON, so
  // here the file decides the type and not the literal.
  Json found = std::visit([](const auto& x) { return Json(x); }, *v);
  if (!Compare(found, words[3], lit, words[4])) throw ScriptError("found " + found.dump() + " in the file");
}

// Serves both `expect log` and `expect nolog`. Both search from logMark_, but a match moves the
// mark for `expect log` alone.
void ScriptRunner::DoExpectLog(const Words& words) {
  Need(words, 3, "expect log \"TEXT\"");
  const bool wanted = words[1] == "log";
  std::string text = Unquote(words[2]);
  // Searched from just after the line the previous `expect log` matched, so that
  // two lines raised in one frame can both be checked, in their order.
  const std::size_t end = Log::Mark();
  const auto lines = Log::LinesSince(logMark_);
  bool seen = false;
  for (std::size_t i = 0; i < lines.size() && !seen; ++i) {
    if (lines[i].find(text) == std::string::npos) continue;
    seen = true;
    // Counts back from the end by the lines after the match: with end 20, five lines and a match
    // at index 2, the mark becomes 20 - 2 = 18, leaving the last two for the next check. The
    // comparison keeps the unsigned subtraction from wrapping.
    if (wanted) logMark_ = end >= lines.size() - i - 1 ? end - (lines.size() - i - 1) : end;
  }
  // One test for both forms: it fails if the line was wanted and not seen, or seen and not wanted.
  if (seen != wanted)
    throw ScriptError(seen ? "found a line with \"" + text + "\"" : "found no line with \"" + text + "\"");
}

void ScriptRunner::DoExpectScene(const Words& words) {
  Need(words, 3, "expect scene NAME");
  std::string now = engine_.Scenes().Active().name;
  if (now != words[2]) throw ScriptError("found scene '" + now + "'");
}

void ScriptRunner::DoExpectState(const Words& words) {
  Need(words, 4, "expect state REF \"STATE\"");
  SceneObject o = ResolveObject(Unquote(words[2]));
  // The state is reached by type and field name through reflection, so renaming Animator or
  // currentState breaks this command at run time, not when compiling.
  Component* anim = o.GetComponent("Animator");
  if (!anim) throw ScriptError("object '" + o.Path() + "' has no Animator");
  const FieldInfo* f = anim->Type().FindField("currentState");
  if (!f) throw ScriptError("Animator has no field 'currentState'");
  Json state = f->write(*anim);
  if (state != Json(Unquote(words[3]))) throw ScriptError("found state " + state.dump());
}

// Answers a bare `set` or an unknown second word. The more words the line has, the narrower the
// usage it gets.
void ScriptRunner::DoSetUnknown(const Words& words) {
  Need(words, 3, kSetUsage);
  Need(words, 4, kSetWithValueUsage);
  throw ScriptError("usage: set setting ... | set value ... | set clock ... | set seed N");
}

// The type is named on the line because a bare 5 could be stored as an int, a float or a string.
// The numbers are checked against the range of the target type before the cast.
void ScriptRunner::DoSetSetting(const Words& words) {
  Need(words, 3, kSetUsage);
  Need(words, 4, kSetWithValueUsage);
  Need(words, 5, "set setting KEY int|float|string VALUE");
  auto& s = engine_.Settings();
  std::string key = Unquote(words[2]);
  bool stored;
  if (words[3] == "int")
    stored = s.SetInt(key, static_cast<int>(WordNumber::WholeOrThrow(words[4], std::numeric_limits<int>::min(),
                                                                     std::numeric_limits<int>::max(), "int")));
  else if (words[3] == "float")
    stored = s.SetFloat(key, static_cast<float>(WordNumber::RealOrThrow(words[4], -std::numeric_limits<float>::max(),
                                                                        std::numeric_limits<float>::max(), "float")));
  else if (words[3] == "string") stored = s.SetString(key, Unquote(words[4]));
  else throw ScriptError("the type is int, float or string");
  // A setter that returns false fails the line here, so the script does not go on with a value
  // that was not stored.
  if (!stored) throw ScriptError("the value was not written to the stored settings (see the log)");
}

// Changes a field, or a part inside it, by taking the whole field out as JSON, replacing the part,
// and reading the whole back. For "Hero:Mover.path[2].x" the sub steps are 2 and "x", and the
// other points go back as they were.
void ScriptRunner::DoSetValue(const Words& words) {
  Need(words, 3, kSetUsage);
  Need(words, 4, kSetWithValueUsage);
  ResolveComponent(words[2]);
  // A copy is needed: ParseLiteral below may resolve an object name, and that replaces
  // lastCursor_.
  Cursor c = *lastCursor_;
  if (c.kind != Cursor::Kind::Value) throw ScriptError("'" + words[2] + "' is not a value");
  if (c.field->readOnly) throw ScriptError("'" + words[2] + "' cannot be set");
  Json whole = c.field->write(*c.component);
  Json* at = &whole;
  // Strings step into objects and numbers into arrays. ResolveComponent has just walked the same
  // steps, so the parts are known to exist and operator[] adds none.
  for (const auto& k : c.sub) at = k.is_string() ? &(*at)[k.get<std::string>()] : &(*at)[k.get<std::size_t>()];
  *at = ParseLiteral(words[3]);
  // The literal may hold a reference such as "#12"; while reading, the field asks this context for
  // the object behind it.
  RuntimeContext ctx(engine_, [this](const std::string& n) { return FindAny(n); });
  try {
    c.field->read(*c.component, whole, ctx);
  } catch (const FieldError& e) {
    throw ScriptError(e.what());
  }
}

void ScriptRunner::DoSetClock(const Words& words) {
  Need(words, 3, kSetUsage);
  Need(words, 4, kSetWithValueUsage);
  // The device's local date and time, fixed from here on (time-based rules in tests).
  LocalDateTime t;
  // Catches trailing text. "10:30:00x" makes sscanf fill four items instead of three, so the exact
  // count refuses it.
  char tail = 0;
  if (std::sscanf(words[2].c_str(), "%d-%d-%d%c", &t.year, &t.month, &t.day, &tail) != 3 ||
      std::sscanf(words[3].c_str(), "%d:%d:%d%c", &t.hour, &t.minute, &t.second, &tail) != 3 || t.month < 1 ||
      t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59)
    throw ScriptError("the clock is set as YYYY-MM-DD HH:MM:SS");
  engine_.Clock().Set(t);
}

void ScriptRunner::DoSetSeed(const Words& words) {
  // The random numbers from here on, so that a script's later part does not depend on
  // how many numbers the scenes before it drew.
  Need(words, 3, kSetUsage);
  engine_.Rng().Seed(
      static_cast<std::uint64_t>(WordNumber::WholeOrThrow(words[2], 0, std::numeric_limits<long long>::max(), "seed")));
}

void ScriptRunner::DoScreenshot(const Words& words) {
  Need(words, 2, "screenshot FILE");
  if (!renderer_) throw ScriptError("no renderer to take a screenshot with");
  // Draws the scene as it stands without stepping the game, so a screenshot does not move
  // framesRun_.
  renderer_->Draw();
  std::string error;
  std::string file = Unquote(words[1]);
  // Written while the script goes on; every file is complete when the script ends.
  if (!shots_) shots_ = std::make_unique<ScreenshotWriter>();
  // Reports what fails while the picture is taken or handed over. Errors of the writing that goes
  // on afterwards come out of Finish in RunText.
  if (!renderer_->Screenshot(file, *shots_, &error)) throw ScriptError("cannot write " + file + ": " + error);
}

// The commands a recorded session is written in take exactly their words.

void ScriptRunner::DoSeed(const Words& words) {
  if (words.size() != 2) throw ScriptError("usage: seed N");
  engine_.Rng().Seed(static_cast<std::uint64_t>(RecordedWhole(words[1], 0, "the seed")));
}

// Frames count from 1, and the command stops just before the named one: "at 5" steps until four
// frames have run, so input queued next is there for the fifth. Two lines with the same number are
// fine, as the second runs no frame.
void ScriptRunner::DoAt(const Words& words) {
  if (words.size() != 2) throw ScriptError("usage: at FRAME");
  const long long frame = RecordedWhole(words[1], 1, "the frame");
  // Time cannot go back: with five frames run, "at 5" fails and the message gives 6 as the current
  // frame.
  if (framesRun_ >= frame)
    throw ScriptError("frame " + words[1] + " has passed: the script is at frame " + std::to_string(framesRun_ + 1));
  while (framesRun_ < frame - 1) Step();
}

void ScriptRunner::DoPointerUnknown(const Words&) { throw ScriptError(kPointerUsage); }

// Queues one pointer event and runs no frame, so several events can share a frame; a later `at` or
// other stepping command moves on. Without "touch FINGER" the defaults of RawPointer stand.
void ScriptRunner::DoPointer(const Words& words) {
  if (words.size() != 3 && words.size() != 5) throw ScriptError(kPointerUsage);
  RawPointer p;
  if (words[1] == "down") p.phase = RawPointer::Phase::Down;
  else if (words[1] == "move") p.phase = RawPointer::Phase::Move;
  else p.phase = RawPointer::Phase::Up;
  Vec2 at = RecordedPoint(words[2]);
  p.x = at.x;
  p.y = at.y;
  if (words.size() == 5) {
    if (words[3] != "touch") throw ScriptError(kPointerUsage);
    p.touch = true;
    // Negative finger numbers are accepted as well, as the lower bound is that of the type.
    p.finger = RecordedWhole(words[4], std::numeric_limits<long long>::min(), "the finger");
  }
  EventSystem::Of(engine_).Queue(p);
}

// Press and release are separate lines and neither runs a frame, so a script decides how long the
// key is held.
void ScriptRunner::DoKeyChange(const Words& words) {
  if (words.size() != 3) throw ScriptError(kKeyChangeUsage);
  EventSystem::Of(engine_).QueueKey(RecordedKey(words[2]), words[1] == "down");
}

// Runs the script, then waits for its screenshots. Returns 0 on success and 1 on failure, with the
// reason in failure if the caller passed one.
int ScriptRunner::RunText(const std::string& text, const std::string& name, std::string* failure) {
  const int result = RunLines(text, name, failure);
  std::string error;
  // Finish is called even after a failed line, so that the pictures taken up to then are dealt
  // with. The script's own failure keeps its message; a screenshot error is reported only if the
  // lines went through.
  if (shots_ && !shots_->Finish(&error)) {
    if (result == 0 && failure) *failure = name + ": a screenshot cannot be written: " + error;
    return 1;
  }
  return result;
}

// Executes line by line and stops at the first failure. Blank and comment lines are counted too,
// so the number in a message matches the text.
int ScriptRunner::RunLines(const std::string& text, const std::string& name, std::string* failure) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto hash = line.find('#');
    std::string body = line;
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    // Quotes are tracked here before Split sees the line: in expect log "door #1" the '#' belongs
    // to the text, while in "frames 5 # settle" the rest is cut off.
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        body = line.substr(0, i);
        break;
      }
    }
    (void)hash;
    try {
      Execute(body);
      // The observer hears of a command after it has succeeded, without its comment and outer
      // white space. Blank lines, failed lines and the line cut short by the frame limit are not
      // passed on.
      if (lineObserver_) {
        std::string command = body;
        while (!command.empty() && std::isspace(static_cast<unsigned char>(command.back()))) command.pop_back();
        while (!command.empty() && std::isspace(static_cast<unsigned char>(command.front()))) command.erase(0, 1);
        if (!command.empty()) lineObserver_(command);
      }
    } catch (const FrameLimitReached&) {
      // Reaching the frame limit ends the script as a success; cutShort_ tells it apart from a
      // script that ran to its end.
      return 0;
    } catch (const std::exception& e) {
      std::string trimmed = body;
      while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
      while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.erase(0, 1);
      // Reads like "door.txt:12: tap Door: no object 'Door'": script, line number, command,
      // reason.
      if (failure) *failure = name + ":" + std::to_string(number) + ": " + trimmed + ": " + e.what();
      return 1;
    }
  }
  return 0;
}

int ScriptRunner::RunFile(const std::string& path, std::string* failure) {
  std::error_code ec;
  // The error code overload reports a bad path as false instead of throwing. The test also refuses
  // a folder, which some platforms let an ifstream open.
  if (!std::filesystem::is_regular_file(path, ec)) {
    if (failure) *failure = path + ": is not a script file";
    return 1;
  }
  std::ifstream in(path);
  if (!in) {
    if (failure) *failure = path + ": cannot be read";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The path serves as the script's name, so failure messages begin with the file.
  return RunText(text.str(), path, failure);
}

}  // namespace platform
