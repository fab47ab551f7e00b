/*
 * Plays at random against a running engine and counts what it did. For each event Run draws a
 * number to pick a tap, drag, back press or wait, queues any input on the EventSystem and steps
 * the engine so that frames can handle it. The draws share one seeded generator, so adding,
 * dropping or reordering a draw changes the rest of the run. After the input it asks the dialog
 * closer and cancels a quit request; counts_ is not reset, so repeated calls of Run add up.
 */
#include "platform/automation/Monkey.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneDirector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform {

Monkey::Monkey(Engine& engine, Renderer* renderer, std::uint64_t seed)
    : engine_(engine), renderer_(renderer), random_(seed) {}

void Monkey::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_.Step();
    if (renderer_) renderer_->Present();
    ++counts_.frames;
  }
}

void Monkey::Pointer(RawPointer::Phase phase, Vec2 at) {
  RawPointer p;
  p.phase = phase;
  p.x = at.x;
  p.y = at.y;
  p.touch = true;
  p.finger = 1;
  EventSystem::Of(engine_).Queue(p);
}

Vec2 Monkey::RandomPoint() {
  float w = Screen::Width(), h = Screen::Height();
  if (renderer_) {
    w = static_cast<float>(renderer_->OutputWidth());
    h = static_cast<float>(renderer_->OutputHeight());
  }
  // Braces evaluate left to right, so x is drawn before y and a seed gives the same point.
  return {std::uniform_real_distribution<float>(0, w)(random_), std::uniform_real_distribution<float>(0, h)(random_)};
}

// Where a random live object is on the window: most taps that matter land on one.
Vec2 Monkey::ObjectPoint() {
  Camera* cam = Camera::Main();
  if (!cam) return RandomPoint();
  std::vector<std::uint64_t> ids;
  engine_.GetWorld().ForEachNode([&](detail::ObjectNode& n) { ids.push_back(n.id); }, true);
  if (ids.empty()) return RandomPoint();
  auto node = engine_.GetWorld().NodeById(ids[static_cast<std::size_t>(Between(0, static_cast<int>(ids.size()) - 1))]);
  if (!node) return RandomPoint();
  Vec3 s = cam->WorldToScreenPoint(detail::Access::Handle(node).GetTransform().Position());
  Renderer::Viewport v;
  if (renderer_) v = renderer_->GameViewport();
  else v = {0, 0, static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())};
  // Screen y grows upwards and window y downwards: in a viewport at y 40 with height 720, screen y
  // 100 is window y 660.
  return {static_cast<float>(v.x) + s.x, static_cast<float>(v.y) + static_cast<float>(v.h) - s.y};
}

Monkey::Counts Monkey::Run(long long events) {
  for (long long e = 0; e < events; ++e) {
    // With 1000, a switch comes before events 1000, 2000 and so on, but not before event 0.
    if (switchEvery_ > 0 && e > 0 && e % switchEvery_ == 0) {
      const auto& list = engine_.Scenes().BuildList();
      if (!list.empty()) {
        engine_.Scenes().Load(list[static_cast<std::size_t>(Between(0, static_cast<int>(list.size()) - 1))],
                              LoadSceneMode::Single);
        ++counts_.sceneSwitches;
        Step(2);
      }
    }
    // Of 100 rolls, 0-54 tap (55), 55-84 drag (30), 85-91 press back (7) and 92-99 wait (8).
    int roll = Between(0, 99);
    if (roll < 55) {
      Vec2 at = Between(0, 1) ? ObjectPoint() : RandomPoint();
      Pointer(RawPointer::Phase::Down, at);
      Step(Between(1, 3));
      Pointer(RawPointer::Phase::Up, at);
      Step(1);
      ++counts_.taps;
    } else if (roll < 85) {
      Vec2 a = Between(0, 1) ? ObjectPoint() : RandomPoint();
      Vec2 b = Between(0, 1) ? ObjectPoint() : RandomPoint();
      int steps = Between(2, 8);
      Pointer(RawPointer::Phase::Down, a);
      Step(1);
      EventSystem::Of(engine_).QueueBeginDrag();
      for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to 1, so the last move lands on b before the release there.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Pointer(RawPointer::Phase::Move, a + (b - a) * t);
        Step(1);
      }
      Pointer(RawPointer::Phase::Up, b);
      Step(1);
      ++counts_.drags;
    } else if (roll < 92) {
      EventSystem::Of(engine_).QueueKey(KeyCode::Back, true);
      Step(1);
      EventSystem::Of(engine_).QueueKey(KeyCode::Back, false);
      Step(1);
      ++counts_.backs;
    } else {
      Step(Between(1, 30));
      ++counts_.waits;
    }
    ++counts_.events;
    if (closer_ && closer_()) ++counts_.dialogsClosed;
    // The run goes on: a tap on "yes" in a quit dialog is one more event, not the end.
    if (engine_.QuitRequested()) {
      engine_.CancelQuit();
      ++counts_.quitsRefused;
    }
  }
  return counts_;
}

}  // namespace platform
