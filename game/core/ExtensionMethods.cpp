/*
 * Implements static helpers that read or change scene objects through their components. Canvas
 * group and image calls go through Need, which throws instead of handing back null; transform
 * calls go straight to the object's transform. The tween helpers first put the object in its
 * starting state where one is given, then hand the motion to Tweens and return while it is still
 * running. List versions loop over the single-object version, so an exception on one entry leaves
 * earlier entries changed and later ones untouched.
 */
#include "game/core/ExtensionMethods.h"

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/media/Tweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/MissingObjectError.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::Curve;
using platform::LoopMode;
using platform::TweenCompletion;
using platform::Tweens;
using platform::Vec3;

namespace {

// Turns both a null object and a missing component into MissingObjectError, so callers can use the
// returned reference without a check. The text in what serves only the message and has to be kept
// in step with T by hand.
template <class T>
T& Need(const platform::SceneObject& obj, const char* what) {
  if (!obj) throw platform::MissingObjectError(std::string("no object given to ") + what);
  T* c = obj.GetComponent<T>();
  if (!c) throw platform::MissingObjectError("'" + obj.Path() + "' has no " + what);
  return *c;
}

platform::CanvasGroup& Group(const platform::SceneObject& o) { return Need<platform::CanvasGroup>(o, "CanvasGroup"); }
platform::Image& Img(const platform::SceneObject& o) { return Need<platform::Image>(o, "Image"); }

void Show(const platform::SceneObject& o) { o.SetActive(true); }

}  // namespace

// Leaves alpha alone, so an object that can't be dragged looks the same as one that can.
void ExtensionMethods::EnableDrag(const SceneObject& obj, bool mode) {
  auto& g = Group(obj);
  g.interactable = mode;
  g.blocksRaycasts = mode;
}

// Hiding also turns off touches, since a group with alpha 0 could otherwise still catch them. The
// object stays active, so its components keep running.
void ExtensionMethods::VisibleObj(const SceneObject& obj, bool mode) {
  auto& g = Group(obj);
  g.alpha = mode ? 1.0f : 0.0f;
  g.interactable = mode;
  g.blocksRaycasts = mode;
}

float ExtensionMethods::getAlpha(const SceneObject& obj) { return Group(obj).alpha; }

// A sum, not an average: alphas 1, 0.5 and 0 give 1.5, and an empty list gives 0. A level can
// compare it with the list size to see whether all are fully shown.
float ExtensionMethods::getAlpha(const Objects& objs) {
  float sum = 0;
  for (const auto& o : objs) sum += getAlpha(o);
  return sum;
}

void ExtensionMethods::setAlpha(const SceneObject& obj, float alpha) { Group(obj).alpha = alpha; }

void ExtensionMethods::setAlpha(const Objects& objs, float alpha) {
  for (const auto& o : objs) setAlpha(o, alpha);
}

// Despite the name it returns nothing: it moves obj to the pointer. The camera is looked up by the
// name "Main Camera" on each call, so renaming that object makes this throw.
void ExtensionMethods::getMousePosition(const SceneObject& obj) {
  SceneObject camObj = SceneObject::Find("Main Camera");
  platform::Camera* cam = camObj ? camObj.GetComponent<platform::Camera>() : nullptr;
  if (!cam) throw platform::MissingObjectError("the scene has no \"Main Camera\" with a camera");
  Vec3 p = platform::Input::MousePosition();
  // The pointer supplies only x and y; the depth handed to the camera is fixed at 100, so dragged
  // objects all land at the same depth.
  obj.GetTransform().SetPosition(cam->ScreenToWorldPoint({p.x, p.y, 100}));
}

float ExtensionMethods::getDistance(const SceneObject& obj, const SceneObject& targetObj) {
  return Vec3::Distance(obj.GetTransform().Position(), targetObj.GetTransform().Position());
}

// Repeats from the start position until stopped, which HideHand does. The end position is read
// here once, so moving endPosObj later doesn't redirect a running hint.
void ExtensionMethods::arrowhandAnim(const SceneObject& obj, const SceneObject& startPosObj,
                                     const SceneObject& endPosObj, float time) {
  Show(obj);
  obj.GetTransform().SetPosition(startPosObj.GetTransform().Position());
  Tweens::MoveTo(obj, endPosObj.GetTransform().Position(), time, Curve::Linear, LoopMode::Restart);
}

// The object is switched on and set at the start before the tween begins, because the tween takes
// its starting point from where the object is.
void ExtensionMethods::moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj,
                              float time) {
  Show(obj);
  obj.GetTransform().SetPosition(startPosObj.GetTransform().Position());
  Tweens::MoveTo(obj, endPosObj.GetTransform().Position(), time, Curve::Linear);
}

// The method to call at the end is given as text, so the compiler can't catch a misspelt or
// renamed onComplete.
void ExtensionMethods::moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj,
                              float time, const SceneObject& ScriptRef, const std::string& onComplete) {
  Show(obj);
  obj.GetTransform().SetPosition(startPosObj.GetTransform().Position());
  Tweens::MoveTo(obj, endPosObj.GetTransform().Position(), time, Curve::Linear, LoopMode::Once,
                 TweenCompletion::Call(ScriptRef, onComplete));
}

// Same motion as the version above; paramInt is passed along to the named method, which lets one
// handler serve several objects.
void ExtensionMethods::moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj,
                              float time, const SceneObject& ScriptRef, const std::string& onComplete, int paramInt) {
  Show(obj);
  obj.GetTransform().SetPosition(startPosObj.GetTransform().Position());
  Tweens::MoveTo(obj, endPosObj.GetTransform().Position(), time, Curve::Linear, LoopMode::Once,
                 TweenCompletion::Call(ScriptRef, onComplete, paramInt));
}

// Starts from the current scale and, unlike moveTo, doesn't switch the object on.
void ExtensionMethods::scaleTo(const SceneObject& obj, float x, float y, float z, float time) {
  Tweens::ScaleTo(obj, {x, y, z}, time, Curve::Linear);
}

void ExtensionMethods::scaleTo(const SceneObject& obj, float x, float y, float z, float time,
                               const SceneObject& ScriptRef, const std::string& onComplete) {
  Tweens::ScaleTo(obj, {x, y, z}, time, Curve::Linear, LoopMode::Once, TweenCompletion::Call(ScriptRef, onComplete));
}

void ExtensionMethods::scaleTo(const SceneObject& obj, float x, float y, float z, float time,
                               const SceneObject& ScriptRef, const std::string& onComplete, int paramInt) {
  Tweens::ScaleTo(obj, {x, y, z}, time, Curve::Linear, LoopMode::Once,
                  TweenCompletion::Call(ScriptRef, onComplete, paramInt));
}

// Swings between the current scale and the given one with no end of its own; something must stop
// the tween.
void ExtensionMethods::scaleToLoop(const SceneObject& obj, float x, float y, float z, float time) {
  Tweens::ScaleTo(obj, {x, y, z}, time, Curve::Linear, LoopMode::PingPong);
}

// Sets the starting scale at once so that nothing of the old size shows, then springs to endScale.
// One value serves all three axes, so an uneven scale is lost.
void ExtensionMethods::popUp(const SceneObject& obj, float StartScale, float endScale, float time) {
  obj.GetTransform().SetLocalScale({StartScale, StartScale, StartScale});
  Tweens::ScaleTo(obj, {endScale, endScale, endScale}, time, Curve::Spring);
}

// This version leaves the curve to the default of Tweens::RotateTo, while the two with a
// completion ask for EaseOutExpo. The start and end objects serve only as sources of world angles.
void ExtensionMethods::RotateTo(const SceneObject& obj, const SceneObject& startRotation,
                                const SceneObject& endRotation, float time) {
  obj.GetTransform().SetEulerAngles(startRotation.GetTransform().EulerAngles());
  Tweens::RotateTo(obj, endRotation.GetTransform().EulerAngles(), time);
}

void ExtensionMethods::RotateTo(const SceneObject& obj, const SceneObject& startRotation,
                                const SceneObject& endRotation, float time, const SceneObject& ScriptRef,
                                const std::string& onComplete) {
  obj.GetTransform().SetEulerAngles(startRotation.GetTransform().EulerAngles());
  Tweens::RotateTo(obj, endRotation.GetTransform().EulerAngles(), time, Curve::EaseOutExpo, LoopMode::Once,
                   TweenCompletion::Call(ScriptRef, onComplete));
}

void ExtensionMethods::RotateTo(const SceneObject& obj, const SceneObject& startRotation,
                                const SceneObject& endRotation, float time, const SceneObject& ScriptRef,
                                const std::string& onComplete, int paramInt) {
  obj.GetTransform().SetEulerAngles(startRotation.GetTransform().EulerAngles());
  Tweens::RotateTo(obj, endRotation.GetTransform().EulerAngles(), time, Curve::EaseOutExpo, LoopMode::Once,
                   TweenCompletion::Call(ScriptRef, onComplete, paramInt));
}

// Slides from wherever the object is now, with no jump to a start, so it suits a piece dropped in
// the wrong place.
void ExtensionMethods::resetObjPos(const SceneObject& obj, const Vec3& Position) {
  Show(obj);
  Tweens::MoveTo(obj, Position, 0.3f, Curve::Linear);
}

// The tween is stopped before the object is switched off, so a looping motion isn't left attached
// to a hidden hand.
void ExtensionMethods::HideHand(const SceneObject& obj) {
  Tweens::Stop(obj);
  obj.SetActive(false);
}

// Works on the image's alpha multiplier, not on its color, so the color's own alpha still scales
// the result. The start value is set first because the cross-fade runs from the current
// multiplier.
void ExtensionMethods::FadeTo(const SceneObject& obj, float startVal, float endVal, float time) {
  Show(obj);
  auto& img = Img(obj);
  img.SetAlphaMultiplier(startVal);
  img.CrossFadeAlpha(endVal, time, true);
}

void ExtensionMethods::FadeTo(const Objects& objs, float startVal, float endVal, float time) {
  for (const auto& o : objs) FadeTo(o, startVal, endVal, time);
}

// Sizes the rectangle from the sprite: a world size of 2 by 3 with ratio 100 becomes 200 by 300.
// Without a RectTransform only the picture changes. Returning obj allows chained calls.
platform::SceneObject ExtensionMethods::SetSprite(const SceneObject& obj, const platform::Sprite& spr, float ratio) {
  auto& img = Img(obj);
  img.sprite = spr;
  if (auto* rt = obj.GetComponent<platform::RectTransform>()) {
    platform::Vec2 extent = spr.WorldSize();
    rt->SetSizeDelta({extent.x * ratio, extent.y * ratio});
  }
  return obj;
}

platform::Sprite ExtensionMethods::GetSprite(const SceneObject& obj) { return Img(obj).sprite; }
// Replaces the whole color, alpha included, so a half-transparent image becomes opaque again;
// SetBlack does the same.
void ExtensionMethods::SetWhite(const SceneObject& obj) { Img(obj).color = {1, 1, 1, 1}; }
void ExtensionMethods::SetBlack(const SceneObject& obj) { Img(obj).color = {0, 0, 0, 1}; }

Vec3 ExtensionMethods::GetScale(const SceneObject& obj) { return obj.GetTransform().LocalScale(); }

// Adds the scales axis by axis: (1, 1, 1) and (0.5, 0.5, 1) give (1.5, 1.5, 2).
Vec3 ExtensionMethods::GetScale(const Objects& objs) {
  Vec3 sum;
  for (const auto& o : objs) sum += GetScale(o);
  return sum;
}

void ExtensionMethods::SetScale(const SceneObject& obj, float v) { obj.GetTransform().SetLocalScale({v, v, v}); }
void ExtensionMethods::SetScale(const SceneObject& obj, float x, float y, float z) {
  obj.GetTransform().SetLocalScale({x, y, z});
}
// Copies the local scale, so the two objects match in size only if their parents are scaled alike.
void ExtensionMethods::SetScale(const SceneObject& obj, const SceneObject& targetObj) {
  obj.GetTransform().SetLocalScale(targetObj.GetTransform().LocalScale());
}
void ExtensionMethods::SetRotation(const SceneObject& obj, float x, float y, float z) {
  obj.GetTransform().SetEulerAngles({x, y, z});
}
void ExtensionMethods::SetRotation(const SceneObject& obj, const SceneObject& targetObj) {
  obj.GetTransform().SetEulerAngles(targetObj.GetTransform().EulerAngles());
}
void ExtensionMethods::SetPosition(const SceneObject& obj, const Vec3& p) { obj.GetTransform().SetPosition(p); }
void ExtensionMethods::SetLocalPosition(const SceneObject& obj, const Vec3& p) {
  obj.GetTransform().SetLocalPosition(p);
}
void ExtensionMethods::SetPosition(const SceneObject& obj, const SceneObject& targetObj) {
  obj.GetTransform().SetPosition(targetObj.GetTransform().Position());
}
void ExtensionMethods::SetPosition(const SceneObject& obj, float x, float y, float z) {
  obj.GetTransform().SetPosition({x, y, z});
}
Vec3 ExtensionMethods::GetPosition(const SceneObject& obj) { return obj.GetTransform().Position(); }
Vec3 ExtensionMethods::GetLocalPosition(const SceneObject& obj) { return obj.GetTransform().LocalPosition(); }

// Fills the first maxN entries with the numbers 0 to maxN - 1 in random order, each exactly once.
// A longer array keeps its tail, and maxN below 1 changes nothing.
std::vector<int>& ExtensionMethods::GenerateRandArray(std::vector<int>& ary, int maxN) {
  if (maxN < 1) return ary;
  if (ary.size() < static_cast<std::size_t>(maxN)) ary.resize(static_cast<std::size_t>(maxN));
  std::vector<int> pool;
  for (int i = 0; i < maxN; ++i) pool.push_back(i);
  for (int i = 0; i < maxN; ++i) {
    // The upper bound must be exclusive, as k indexes the pool. For maxN 3, drawing k = 1, 1, 0
    // takes 1 from {0, 1, 2}, 2 from {0, 2} and then 0, giving 1, 2, 0.
    int k = platform::Random::Range(0, static_cast<int>(pool.size()));
    ary[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(k)];
    // Removing the drawn number is what rules out repeats.
    pool.erase(pool.begin() + k);
  }
  return ary;
}

// Linear and not clamped: v = 5 in 0 to 10 gives 0.5, and v = 15 gives 1.5. The limits must
// differ, since their difference is the divisor.
float ExtensionMethods::SetRange(const SceneObject&, float v, float a, float b) { return (v - a) / (b - a); }

// For v = 5 from 0 to 10 onto 100 to 200: 5 * 100 / 10 + 100 = 150. Reversed new limits are fine
// and flip the direction.
float ExtensionMethods::SetRange(const SceneObject&, float v, float a, float b, float c, float d) {
  return (v - a) * (d - c) / (b - a) + c;
}

// The array grows to fit but never shrinks: with 5 entries and 3 children, entries 3 and 4 keep
// their old objects.
void ExtensionMethods::getObjectsFromGroup(Objects& obj, const SceneObject& objGroup) {
  auto kids = objGroup.Children();
  if (obj.size() < kids.size()) obj.resize(kids.size());
  for (std::size_t i = 0; i < kids.size(); ++i) obj[i] = kids[i];
}

void ExtensionMethods::getObjectsFromGroup(const SceneObject& obj, Objects& objArr) {
  getObjectsFromGroup(objArr, obj);
}

}  // namespace game
