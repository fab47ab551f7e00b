/*
 * Maps each supported field type to a codec with a type name, a reader and a writer, chosen at
 * compile time by specialisation. Readers check the JSON kind and range first and throw FieldError
 * on a mismatch, so a failed read leaves the output as it was. Objects, components and assets are
 * looked up through the ReadContext, while plain values ignore it. The array codec calls the codec
 * of its element type, so nested arrays work by recursion. Writers produce a form the matching
 * reader accepts, with null for an empty object, component, sprite or clip.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Json.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/EnumMembers.h"
#include "platform/reflect/FieldCodecFwd.h"
#include "platform/reflect/FieldError.h"
#include "platform/reflect/ReadContext.h"
#include "platform/scene/Ref.h"

namespace platform {

// How one field type is read from JSON (scene files, automation literals, clones) and
// written back (clones, automation, the developer overlay). References are written as
// {"ref": "#<object id>", "name": ...} and read through the ReadContext.
std::string JsonKind(const Json& j);
// An empty object becomes null, which ReadObjectRef turns back into an empty object.
Json ObjectRefJson(const SceneObject& o);
SceneObject ReadObjectRef(const Json& j, ReadContext& ctx);

// C++ counts bool as an integral type, so it is excluded here; its own codec accepts true and
// false but no numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* kName = "int";
  static void Read(T& out, const Json& j, ReadContext&) {
    using Limits = std::numeric_limits<T>;
    auto outOfRange = [&] {
      return FieldError("expected an integer " + std::to_string(Limits::min()) + ".." + std::to_string(Limits::max()) +
                        ", found " + j.dump());
    };
    // This test must come before is_number_integer, which is also true for unsigned values;
    // reading those as int64 would lose the ones above the int64 maximum.
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(Limits::max())) throw outOfRange();
      out = static_cast<T>(v);
    } else if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      // The sign is settled before any cast to uint64, because a negative value cast to unsigned
      // would look huge. For an 8-bit unsigned field, -1 fails the second test and 300 fails the
      // third.
      if ((Limits::is_signed && v < static_cast<std::int64_t>(Limits::min())) || (!Limits::is_signed && v < 0) ||
          (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())))
        throw outOfRange();
      out = static_cast<T>(v);
    } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>()) {
      // Converting a double outside the type's range is undefined: check first.
      double d = j.get<double>();
      // The upper limit is exclusive at max + 1. For a 32-bit int that is 2147483648.0, so
      // 2147483647.0 passes. For 64-bit types max itself rounds up to the next power of two as a
      // double, and the strict comparison still keeps that value out.
      if (!(d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0))
        throw outOfRange();
      out = static_cast<T>(d);
    } else {
      throw FieldError("expected an integer, found " + JsonKind(j));
    }
  }
  static Json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr const char* kName = "float";
  static void Read(T& out, const Json& j, ReadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, found " + JsonKind(j));
    double d = j.get<double>();
    // The comparison is negated so that NaN, which fails every ordered comparison, is rejected
    // along with infinity. For a float field it also stops values such as 1e39, which fit a double
    // but not a float.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
      throw FieldError("expected a number within range, found " + j.dump());
    out = static_cast<T>(d);
  }
  static Json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<bool> {
  static constexpr const char* kName = "bool";
  static void Read(bool& out, const Json& j, ReadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, found " + JsonKind(j));
    out = j.get<bool>();
  }
  static Json Write(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kName = "string";
  static void Read(std::string& out, const Json& j, ReadContext&) {
    if (!j.is_string()) throw FieldError("expected a string, found " + JsonKind(j));
    out = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kName = "vector2";
  static void Read(Vec2& out, const Json& j, ReadContext&);
  static Json Write(const Vec2& v) { return Json{{"x", v.x}, {"y", v.y}}; }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kName = "vector3";
  static void Read(Vec3& out, const Json& j, ReadContext&);
  static Json Write(const Vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* kName = "colour";
  static void Read(Color& out, const Json& j, ReadContext&);
  static Json Write(const Color& c) { return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
};

template <>
struct FieldCodec<Rect> {
  static constexpr const char* kName = "rectangle";
  static void Read(Rect& out, const Json& j, ReadContext&);
  static Json Write(const Rect& r) { return Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kName = "enum";
  static void Read(E& out, const Json& j, ReadContext&) {
    // Numbers are accepted for every enumeration, names only for those declared with
    // PLATFORM_ENUM_MEMBERS. Write falls back to a number when it has no name, so this branch is
    // needed to read such values back.
    if (j.is_number_integer()) {
      out = static_cast<E>(j.get<long long>());
      return;
    }
    if constexpr (DeclaredEnum<E>) {
      if (j.is_string()) {
        if (auto v = EnumFromName<E>(j.get<std::string>())) {
          out = *v;
          return;
        }
        throw FieldError("unknown member '" + j.get<std::string>() + "'");
      }
    }
    throw FieldError("expected an enumeration member, found " + JsonKind(j));
  }
  static Json Write(const E& v) {
    if constexpr (DeclaredEnum<E>) {
      // EnumName returns an empty view for a value that is not a declared member; the number is
      // written then.
      auto name = EnumName(v);
      if (!name.empty()) return std::string(name);
    }
    return static_cast<long long>(v);
  }
};

template <>
struct FieldCodec<SceneObject> {
  static constexpr const char* kName = "object";
  static void Read(SceneObject& out, const Json& j, ReadContext& ctx) { out = ReadObjectRef(j, ctx); }
  static Json Write(const SceneObject& v) { return ObjectRefJson(v); }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr const char* kName = "component";
  static void Read(Ref<T>& out, const Json& j, ReadContext& ctx) {
    // A null reference clears the field, but an object lacking a T is an error, so a wrong link is
    // reported rather than read as empty.
    SceneObject o = ReadObjectRef(j, ctx);
    if (!o) {
      out = nullptr;
      return;
    }
    T* c = o.GetComponent<T>();
    if (!c) throw FieldError("object '" + o.Name() + "' has no component of the field's type");
    out = c;
  }
  static Json Write(const Ref<T>& v) {
    T* c = v.Get();
    return c ? ObjectRefJson(c->Object()) : Json();
  }
};

template <>
struct FieldCodec<Sprite> {
  static constexpr const char* kName = "sprite";
  static void Read(Sprite& out, const Json& j, ReadContext& ctx) {
    // Null is tested before the name lookup because it means no sprite, whereas an unknown name
    // makes LoadSprite throw.
    if (j.is_null()) {
      out = Sprite();
      return;
    }
    if (!j.is_string()) throw FieldError("expected a sprite name, found " + JsonKind(j));
    out = ctx.LoadSprite(j.get<std::string>());
  }
  static Json Write(const Sprite& v) { return v ? Json(v.Name()) : Json(); }
};

template <>
struct FieldCodec<AudioClip> {
  static constexpr const char* kName = "clip";
  static void Read(AudioClip& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
      out = AudioClip();
      return;
    }
    if (!j.is_string()) throw FieldError("expected a clip name, found " + JsonKind(j));
    out = ctx.LoadClip(j.get<std::string>());
  }
  static Json Write(const AudioClip& v) { return v ? Json(v.Name()) : Json(); }
};

template <class U>
struct FieldCodec<std::vector<U>> {
  static constexpr const char* kName = "array";
  static void Read(std::vector<U>& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array, found " + JsonKind(j));
    // Elements are collected apart from out, so a bad element leaves the old array whole. Each one
    // starts from a fresh value, not from the old element at that index: {"x": 1} in an array of
    // Vec2 does not keep the previous y.
    std::vector<U> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        // Through a plain value, so that arrays of bool (packed, no references) read too.
        U value{};
        FieldCodec<U>::Read(value, j[i], ctx);
        values[i] = std::move(value);
      } catch (const FieldError& e) {
        // Rethrowing with the index builds a path through nested arrays: a bad first entry in the
        // third inner array reads "[2]: [0]: ...".
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    out = std::move(values);
  }
  static Json Write(const std::vector<U>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<U>::Write(e));
    return a;
  }
};

}  // namespace platform
