/*
 * Offers stateless static calls on scene objects, so there is nothing to construct and no setup
 * call to make. Tween and fade calls return at once while the motion goes on over later frames;
 * code that must wait for the end uses an overload taking ScriptRef and onComplete. The list
 * overloads apply or add up the single-object call, and an empty list is allowed. Position,
 * rotation and distance calls use world space unless the name says local, whereas scale is local
 * throughout.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Helpers every level controller uses on scene objects: touch and visibility switches,
// pointer following, distances, tweens, fades, sprite sizing and one-line setters.
// Each finds on the object the component it needs; a missing component is an error
// (MissingObjectError) that the engine reports in the log.
class ExtensionMethods {
 public:
  using SceneObject = platform::SceneObject;
  using Objects = std::vector<SceneObject>;

  // Canvas group.
  static void EnableDrag(const SceneObject& obj, bool mode);
  // Use this rather than SetActive when the object must stay active while unseen; it needs a
  // canvas group.
  static void VisibleObj(const SceneObject& obj, bool mode);
  static float getAlpha(const SceneObject& obj);
  // Returns the total over the list, which can exceed 1.
  static float getAlpha(const Objects& objs);
  static void setAlpha(const SceneObject& obj, float alpha);
  static void setAlpha(const Objects& objs, float alpha);

  // Pointer and distance.
  static void getMousePosition(const SceneObject& obj);
  // Measured between the objects' positions, including any difference in z, and not between their
  // edges.
  static float getDistance(const SceneObject& obj, const SceneObject& targetObj);

  // Tweens.
  static void arrowhandAnim(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj,
                            float time);
  // Switches obj on and jumps it to startPosObj before moving; both position objects must exist at
  // the call.
  static void moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj, float time);
  // onComplete is the name of a method reachable on ScriptRef, called once when the motion ends.
  static void moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj, float time,
                     const SceneObject& ScriptRef, const std::string& onComplete);
  static void moveTo(const SceneObject& obj, const SceneObject& startPosObj, const SceneObject& endPosObj, float time,
                     const SceneObject& ScriptRef, const std::string& onComplete, int paramInt);
  // Target scale per axis, reached from the current scale; an inactive object is not switched on.
  static void scaleTo(const SceneObject& obj, float x, float y, float z, float time);
  static void scaleTo(const SceneObject& obj, float x, float y, float z, float time, const SceneObject& ScriptRef,
                      const std::string& onComplete);
  static void scaleTo(const SceneObject& obj, float x, float y, float z, float time, const SceneObject& ScriptRef,
                      const std::string& onComplete, int paramInt);
  // Endless; pass a target different from the current scale, or nothing will be seen to move.
  static void scaleToLoop(const SceneObject& obj, float x, float y, float z, float time);
  static void popUp(const SceneObject& obj, float StartScale, float endScale, float time);
  // Snaps to the angles of startRotation first, so any turn obj already had is dropped.
  static void RotateTo(const SceneObject& obj, const SceneObject& startRotation, const SceneObject& endRotation,
                       float time);
  static void RotateTo(const SceneObject& obj, const SceneObject& startRotation, const SceneObject& endRotation,
                       float time, const SceneObject& ScriptRef, const std::string& onComplete);
  static void RotateTo(const SceneObject& obj, const SceneObject& startRotation, const SceneObject& endRotation,
                       float time, const SceneObject& ScriptRef, const std::string& onComplete, int paramInt);
  // Position is a world position; the slide takes 0.3 seconds and switches obj on.
  static void resetObjPos(const SceneObject& obj, const platform::Vec3& Position);
  // Counterpart of arrowhandAnim: ends its loop and switches the hand off.
  static void HideHand(const SceneObject& obj);

  // Fades of a UI image's alpha multiplier, in real time.
  static void FadeTo(const SceneObject& obj, float startVal, float endVal, float time);
  // All fades start together, not one after another.
  static void FadeTo(const Objects& objs, float startVal, float endVal, float time);

  // UI image.
  static SceneObject SetSprite(const SceneObject& obj, const platform::Sprite& spr, float ratio);
  // Throws when obj has no image, but an image without a picture simply yields an empty sprite.
  static platform::Sprite GetSprite(const SceneObject& obj);
  static void SetWhite(const SceneObject& obj);
  static void SetBlack(const SceneObject& obj);

  // Transform.
  static platform::Vec3 GetScale(const SceneObject& obj);
  // Component-wise total, not an average.
  static platform::Vec3 GetScale(const Objects& objs);
  static void SetScale(const SceneObject& obj, float scaleValue);
  static void SetScale(const SceneObject& obj, float scaleValueX, float scaleValueY, float scaleValueZ);
  static void SetScale(const SceneObject& obj, const SceneObject& targetObj);
  static void SetRotation(const SceneObject& obj, float rotValueX, float rotValueY, float rotValueZ);
  static void SetRotation(const SceneObject& obj, const SceneObject& targetObj);
  static void SetPosition(const SceneObject& obj, const platform::Vec3& Pos);
  // Relative to the parent, unlike SetPosition, so the two differ once the parent is moved, turned
  // or scaled.
  static void SetLocalPosition(const SceneObject& obj, const platform::Vec3& Pos);
  static void SetPosition(const SceneObject& obj, const SceneObject& targetObj);
  static void SetPosition(const SceneObject& obj, float posX, float posY, float posZ);
  static platform::Vec3 GetPosition(const SceneObject& obj);
  static platform::Vec3 GetLocalPosition(const SceneObject& obj);

  // Numbers and arrays.
  static std::vector<int>& GenerateRandArray(std::vector<int>& ary, int maxN);
  // Gives Value's share of the way between the limits, 0 at the start and 1 at the end. The object
  // is ignored, and the limits must not be equal.
  static float SetRange(const SceneObject& obj, float Value, float orgStartLimit, float orgEndLimit);
  static float SetRange(const SceneObject& obj, float Value, float orgStartLimit, float orgEndLimit,
                        float newStartLimit, float newEndLimit);
  // Takes direct children only, in child order. Entries past the child count are left as they
  // were, so clear a reused array first.
  static void getObjectsFromGroup(Objects& obj, const SceneObject& objGroup);
  // Same result with the arguments the other way round.
  static void getObjectsFromGroup(const SceneObject& obj, Objects& objArr);
};

}  // namespace game
