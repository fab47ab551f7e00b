/*
 * Does the JSON work the field codecs share: naming a value's kind for error messages, converting
 * object references both ways, and filling vectors, colours and rectangles. Except for colour
 * strings, the composite readers go through Numbers, which accepts an array or an object and marks
 * absent object keys with NaN. Or then replaces each NaN with the value the field already had.
 * Input that does not fit throws FieldError before the output is assigned.
 */
#include "platform/reflect/FieldCodec.h"

#include <cstdio>

namespace platform {

std::string JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    default:
      return "an unsupported value";
  }
}

Json ObjectRefJson(const SceneObject& o) {
  if (!o) return Json();
  return Json{{"ref", "#" + std::to_string(o.Id())}, {"name", o.Name()}};
}

// Only "ref" decides which object is meant; "name" is not looked at. The contains test comes first
// because indexing a const Json needs an existing key.
SceneObject ReadObjectRef(const Json& j, ReadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_object() && j.contains("ref") && j["ref"].is_string()) return ctx.ResolveObject(j["ref"].get<std::string>());
  throw FieldError("expected an object reference {\"ref\": \"id\"} or null, found " + JsonKind(j));
}

namespace {

// The limits minN and maxN apply to the array form; the object form gives exactly one entry per
// key, in the order of keys.
std::vector<float> Numbers(const Json& j, std::size_t minN, std::size_t maxN, const char* what,
                           std::initializer_list<const char*> keys) {
  std::vector<float> out;
  if (j.is_array()) {
    if (j.size() < minN || j.size() > maxN) throw FieldError(std::string("expected ") + what);
    for (const auto& e : j) {
      if (!e.is_number()) throw FieldError(std::string("expected ") + what);
      out.push_back(e.get<float>());
    }
    return out;
  }
  if (j.is_object()) {
    for (const char* k : keys) {
      if (j.contains(k)) {
        if (!j[k].is_number()) throw FieldError(std::string("expected ") + what);
        out.push_back(j[k].get<float>());
      } else {
        out.push_back(std::nanf(""));
      }
    }
    return out;
  }
  throw FieldError(std::string("expected ") + what + ", found " + JsonKind(j));
}

float Or(float v, float d) { return std::isnan(v) ? d : v; }

}  // namespace

void FieldCodec<Vec2>::Read(Vec2& out, const Json& j, ReadContext&) {
  auto n = Numbers(j, 2, 2, "[x, y]", {"x", "y"});
  out = {Or(n[0], out.x), Or(n[1], out.y)};
}

void FieldCodec<Vec3>::Read(Vec3& out, const Json& j, ReadContext&) {
  auto n = Numbers(j, 2, 3, "[x, y] or [x, y, z]", {"x", "y", "z"});
  // The array [1, 2] sets z to 0, while the object {"x": 1} keeps the current y and z.
  out = {Or(n[0], out.x), Or(n[1], out.y), n.size() > 2 ? Or(n[2], out.z) : (j.is_array() ? 0.0f : out.z)};
}

void FieldCodec<Color>::Read(Color& out, const Json& j, ReadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length picks the format: "#ff8000" has 7 characters and scans to 255, 128 and 0, while a
    // stays 255, so the colour is about (1, 0.5, 0, 1).
    bool ok = s.size() >= 7 && s[0] == '#' &&
              ((s.size() == 7 && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
               (s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
    if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  auto n = Numbers(j, 3, 4, "[r, g, b] or [r, g, b, a]", {"r", "g", "b", "a"});
  // An array of three numbers makes the colour opaque, but an object without "a" keeps the current
  // alpha.
  out = {Or(n[0], out.r), Or(n[1], out.g), Or(n[2], out.b), n.size() > 3 ? Or(n[3], out.a) : 1.0f};
}

void FieldCodec<Rect>::Read(Rect& out, const Json& j, ReadContext&) {
  auto n = Numbers(j, 4, 4, "[x, y, width, height]", {"x", "y", "width", "height"});
  out = {Or(n[0], out.x), Or(n[1], out.y), Or(n[2], out.width), Or(n[3], out.height)};
}

}  // namespace platform
