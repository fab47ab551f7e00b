/*
 * Queues raw input and, once per input step, turns it into frame state and events on scene
 * objects. Process takes the items in order; Handle gives each press one owner, which is the
 * overlay, the GUI or the scene, and that owner keeps it until the release. For a scene press the
 * targets are found when the pointer goes down and kept, so later events go to the same objects
 * wherever the pointer moves. Send delivers each event to the handlers on its target.
 */
#include "platform/input/EventSystem.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/scene/detail/World.h"

namespace platform {

EventSystem& EventSystem::Of(Engine& engine) {
  if (auto* es = engine.Service<EventSystem>()) return *es;
  auto& es = engine.SetService(std::make_shared<EventSystem>(engine));
  // Added only when the service is made, so Process runs once per input step however often Of is
  // called.
  engine.AddHook(FramePhase::Input, [&es] { es.Process(); });
  return es;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

void EventSystem::Queue(const RawPointer& sample) {
  queue_.push_back({Item::Type::Pointer, sample, 0, false, queued_++});
}
void EventSystem::QueueBeginDrag() { queue_.push_back({Item::Type::BeginDrag, {}, 0, false, queued_++}); }
void EventSystem::QueueKey(int keyCode, bool down) {
  queue_.push_back({Item::Type::Key, {}, keyCode, down, queued_++});
}

void EventSystem::Process() {
  // These last for one step, while keysHeld_ stays until the key's up arrives. A tap queued whole
  // sets both pointer flags in the same step.
  wentDown_ = wentUp_ = false;
  keysDown_.clear();
  while (!queue_.empty()) {
    // Copied out before the pop because a handler may queue more input; the loop takes that in
    // during this same call.
    Item item = queue_.front();
    queue_.pop_front();
    switch (item.type) {
      case Item::Type::Pointer:
        // Numbers grow in queueing order: an observer set when queued_ is 5 does not see items 0
        // to 4, even if they are still waiting.
        if (pointerObserver_ && item.number >= observeFrom_) pointerObserver_(item.pointer);
        Handle(item.pointer);
        break;
      case Item::Type::BeginDrag:
        if (pressed_ && !dragging_ && !overlayPress_ && !claimedPress_ && !(covers_ && covers_())) {
          RawPointer here;
          // Only the touch flag is filled in, as Send takes the positions from the members and not
          // from the sample.
          here.touch = pressTouch_;
          BeginDrag(here);
        }
        break;
      case Item::Type::Key:
        if (keyObserver_ && item.number >= observeFrom_) keyObserver_(item.key, item.down);
        if (item.down) {
          keysDown_.insert(item.key);
          keysHeld_.insert(item.key);
        } else {
          keysHeld_.erase(item.key);
        }
        break;
    }
  }
}

Vec3 EventSystem::WorldAt(Vec2 screen) const {
  if (Camera* cam = Camera::Main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 100});
  // With no camera the screen height spans 10 world units around the centre: at 1000 pixels high,
  // y 750 gives 250 * 0.01 = 2.5.
  float upp = 10.0f / Screen::Height();
  return {(screen.x - Screen::Width() / 2) * upp, (screen.y - Screen::Height() / 2) * upp, 90};
}

SceneObject EventSystem::HitAt(Vec2 screen) const {
  auto items = DrawList::Build(engine_.GetWorld(), Camera::Main());
  return DrawList::HitTest(items, WorldAt(screen));
}

// Climbs from the hit object through its parents to the nearest one with an enabled handler for
// this kind, so a child without a handler passes the event up. Empty when there is none.
SceneObject EventSystem::HandlerFor(SceneObject hit, PointerEventKind kind) const {
  for (SceneObject o = hit; o; o = o.Parent())
    for (auto* c : o.AllComponents())
      if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->IsEnabled() && h->HandlesPointer(kind)) return o;
  return {};
}

void EventSystem::Send(PointerEventKind kind, SceneObject target, const RawPointer& p) {
  if (!target) return;
  PointerEvent e;
  e.kind = kind;
  e.screen = position_;
  e.delta = position_ - lastPosition_;
  e.world = WorldAt(position_);
  e.pressScreen = pressPosition_;
  e.target = target;
  e.touch = p.touch;
  if (Camera* cam = Camera::Main()) e.unitsPerPixel = cam->UnitsPerPixel();
  for (auto* c : target.AllComponents()) {
    auto* h = dynamic_cast<PointerHandler*>(c);
    // Checked for each component in turn, since a handler before it may have disabled or destroyed
    // it.
    if (!h || !c->IsEnabled() || !c->Alive() || !h->HandlesPointer(kind)) continue;
    detail::World::Guard(*c, PointerEventName(kind), [&] { h->OnPointer(e); });
    if (!target) break;
  }
}

void EventSystem::BeginDrag(const RawPointer& p) {
  // Keeps the rule that a drag does not start without a target.
  if (!dragTarget_) return;
  dragging_ = true;
  Send(PointerEventKind::BeginDrag, dragTarget_, p);
}

// Without a mapping only y is flipped: in a screen 800 high, window y 100 becomes 700.
Vec2 EventSystem::ScreenPoint(float x, float y) const { return map_ ? map_(x, y) : Vec2{x, Screen::Height() - y}; }

void EventSystem::Handle(const RawPointer& p) {
  Vec2 screen = ScreenPoint(p.x, p.y);
  const bool covered = covers_ && covers_();
  switch (p.phase) {
    case RawPointer::Phase::Down: {
      if (pressed_) return;  // one pointer at a time
      pressed_ = true;
      finger_ = p.finger;
      pressTouch_ = p.touch;
      // All three start equal, so the down event has a delta of zero.
      position_ = pressPosition_ = lastPosition_ = screen;
      // Top to bottom: a covering layer, the GUI, the layer's own parts (banners), the scene.
      if (covered && overlay_ && overlay_(p)) {
        overlayPress_ = true;
        return;
      }
      if (claim_ && claim_(screen)) {
        claimedPress_ = true;
        return;
      }
      // A covering layer was asked above and refused, so it is not asked a second time.
      if (!covered && overlay_ && overlay_(p)) {
        overlayPress_ = true;
        return;
      }
      wentDown_ = true;
      hit_ = HitAt(screen);
      pressTarget_ = HandlerFor(hit_, PointerEventKind::Down);
      clickTarget_ = HandlerFor(hit_, PointerEventKind::Click);
      // An object that handles only clicks still counts as the pressed object.
      if (!pressTarget_) pressTarget_ = clickTarget_;
      dragTarget_ = HandlerFor(hit_, PointerEventKind::BeginDrag);
      if (!dragTarget_) dragTarget_ = HandlerFor(hit_, PointerEventKind::Drag);
      Send(PointerEventKind::Down, pressTarget_, p);
      break;
    }
    case RawPointer::Phase::Move: {
      if (!pressed_) {
        // Position follows the pointer between presses too, though no event is sent.
        position_ = lastPosition_ = screen;
        return;
      }
      if (p.touch != pressTouch_ || p.finger != finger_) return;
      position_ = screen;
      if (!overlayPress_ && !claimedPress_ && !covered) {
        // A move of (6, 8) is exactly 10 pixels and starts the drag; the same sample then also
        // sends the first Drag.
        if (!dragging_ && dragTarget_ && Vec2::Distance(screen, pressPosition_) >= kDragThreshold) BeginDrag(p);
        if (dragging_) Send(PointerEventKind::Drag, dragTarget_, p);
      }
      // Set after sending, so each delta covers one move, and kept up to date while covered so
      // that the next drag does not jump.
      lastPosition_ = screen;
      break;
    }
    case RawPointer::Phase::Up: {
      if (!pressed_ || p.touch != pressTouch_ || p.finger != finger_) return;
      position_ = screen;
      pressed_ = false;
      if (overlayPress_) {
        // The layer's own press: the game saw no down, so it sees no up either.
        overlayPress_ = false;
        if (overlay_) overlay_(p);
        return;
      }
      wentUp_ = true;
      if (claimedPress_) {
        claimedPress_ = false;
        return;
      }
      Send(PointerEventKind::Up, pressTarget_, p);
      // A click needs the release to lead to the same click handler as the press did, though the
      // exact object hit may differ.
      if (!dragging_ && !covered && clickTarget_ && HandlerFor(HitAt(screen), PointerEventKind::Click) == clickTarget_)
        Send(PointerEventKind::Click, clickTarget_, p);
      // The end of the drag comes after Up and is sent even when covered, so a handler that saw
      // the beginning can finish. Only then are dragging_ and the targets cleared.
      if (dragging_) Send(PointerEventKind::EndDrag, dragTarget_, p);
      dragging_ = false;
      lastPosition_ = screen;
      hit_ = pressTarget_ = dragTarget_ = clickTarget_ = SceneObject();
      break;
    }
  }
}

}  // namespace platform
