#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/RawPointer.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Engine;

// Turns raw pointer samples (mouse, touch, automation) into pointer events on scene
// objects, once a frame in the input step. One pointer at a time: a second finger is
// ignored while the first is down. A drag begins after the pointer has moved
// kDragThreshold pixels from where it went down (or at once when asked to), and goes
// to the object on which it began.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels
  static EventSystem& Of(Engine& engine);      // installs itself on first use

  explicit EventSystem(Engine& engine);

  // Window pixels, origin top left.
  void Queue(const RawPointer& sample);
  // Begins a drag at the current position now, without waiting for the threshold.
  void QueueBeginDrag();
  void QueueKey(int keyCode, bool down);
  void QueueKey(KeyCode key, bool down) { QueueKey(static_cast<int>(key), down); }
  // A layer over the scene (the ads) may take touches: it is asked on each press going
  // down (true takes the press, whose release then goes to it alone), and on its release.
  // It is asked after the GUI, except while it covers the screen: then it comes first.
  void SetOverlay(std::function<bool(const RawPointer&)> takes) { overlay_ = std::move(takes); }
  // While this says true the layer covers the screen: a press the scene took before
  // still gets its up and end of drag, but no more drags and no click.
  void SetOverlayCovers(std::function<bool()> covers) { covers_ = std::move(covers); }
  // Window pixels to game screen pixels (origin bottom left).
  Vec2 ScreenPoint(float x, float y) const;
  // The immediate-mode GUI may claim a press where it has a button (screen pixels, origin
  // bottom left); the scene then sees nothing of that press.
  void SetPressClaim(std::function<bool(Vec2 screen)> claims) { claim_ = std::move(claims); }
  // Maps window pixels to game screen pixels (origin bottom left); set by the renderer.
  void SetWindowMapping(std::function<Vec2(float, float)> map) { map_ = std::move(map); }

  void Process();

  // Sees every pointer sample and key change queued from now on, as the frame takes it
  // in, before it is handled (a session recorder). Empty functions stop it.
  void SetInputObserver(std::function<void(const RawPointer&)> pointer, std::function<void(int key, bool down)> key) {
    pointerObserver_ = std::move(pointer);
    keyObserver_ = std::move(key);
    observeFrom_ = queued_;
  }

  // State for Input.
  Vec2 Position() const { return position_; }
  bool Pressed() const { return pressed_; }
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }
  bool KeyDown(int key) const { return keysDown_.count(key) != 0; }
  bool KeyHeld(int key) const { return keysHeld_.count(key) != 0; }
  bool KeyDown(KeyCode key) const { return KeyDown(static_cast<int>(key)); }
  bool KeyHeld(KeyCode key) const { return KeyHeld(static_cast<int>(key)); }
  bool Dragging() const { return dragging_; }
  SceneObject PressedObject() const { return pressTarget_; }
  // The object a drag under way goes to; absent when nothing is dragged.
  SceneObject DraggedObject() const { return dragging_ ? dragTarget_ : SceneObject(); }
  // The press held now went to the GUI, or to the scene (neither to an overlay nor the GUI).
  bool PressClaimed() const { return pressed_ && claimedPress_; }
  bool ScenePressed() const { return pressed_ && !overlayPress_ && !claimedPress_; }

  // The object a touch at these screen pixels would hit, and the world point there.
  SceneObject HitAt(Vec2 screen) const;
  Vec3 WorldAt(Vec2 screen) const;

 private:
  struct Item {
    enum class Type { Pointer, BeginDrag, Key } type;
    RawPointer pointer;
    int key = 0;
    bool down = false;
    std::uint64_t number = 0;  // in queueing order
  };
  void Handle(const RawPointer& p);
  void BeginDrag(const RawPointer& p);
  void Send(PointerEventKind kind, SceneObject target, const RawPointer& p);
  SceneObject HandlerFor(SceneObject hit, PointerEventKind kind) const;

  Engine& engine_;
  std::deque<Item> queue_;
  std::function<bool(const RawPointer&)> overlay_;
  std::function<bool()> covers_;
  std::function<bool(Vec2)> claim_;
  std::function<Vec2(float, float)> map_;
  std::function<void(const RawPointer&)> pointerObserver_;
  std::function<void(int, bool)> keyObserver_;
  std::uint64_t queued_ = 0, observeFrom_ = 0;
  Vec2 position_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  bool pressed_ = false, wentDown_ = false, wentUp_ = false, dragging_ = false, overlayPress_ = false;
  bool claimedPress_ = false;
  bool pressTouch_ = false;
  std::int64_t finger_ = 0;
  SceneObject hit_, pressTarget_, dragTarget_, clickTarget_;
  std::set<int> keysDown_, keysHeld_;
};

}  // namespace platform
