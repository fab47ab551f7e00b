// Per-frame cost of many concurrent move tweens on scene objects: our tween engine
// against tweeny driving the same objects' positions, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>  // tweeny uses the fixed-width types without including this
#include <tweeny/tweeny.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/media/MotionSystem.h"
#include "platform/media/Tweens.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

using platform::Curve;
using platform::SceneObject;
using platform::Vec3;

// Long enough that no tween ends while the benchmark runs.
constexpr float kSeconds = 1.0e6f;

struct Scene {
  explicit Scene(int n) {
    platform::Log::SetEcho(false);
    platform::RegisterPlatformTypes();
    platform::EngineOptions o;
    o.memorySettings = true;
    o.seed = 1;
    engine = std::make_unique<platform::Engine>(o);
    for (int i = 0; i < n; ++i) {
      SceneObject obj = SceneObject::Create("o" + std::to_string(i));
      obj.GetTransform().SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
      objects.push_back(obj);
    }
  }
  Vec3 Target(int i) const { return {static_cast<float>(i % 100) + 5, static_cast<float>(i / 100) - 5, 0}; }
  std::unique_ptr<platform::Engine> engine;
  std::vector<SceneObject> objects;
};

void OurTweens(benchmark::State& state, Curve curve) {
  Scene scene(static_cast<int>(state.range(0)));
  for (int i = 0; i < static_cast<int>(scene.objects.size()); ++i)
    platform::Tweens::MoveTo(scene.objects[i], scene.Target(i), kSeconds, curve);
  scene.engine->Step();  // the tweens take their start values
  auto& motion = platform::MotionSystem::Of(*scene.engine);
  for (auto _ : state) motion.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same work as ours: one curve (tweeny eases one progress value from 0 to 1) over a
// 3-vector, written to the object's local position as our engine does for root objects.
// writeBack false: tweeny's own stepping alone, without the lerp and the write.
template <class Easing>
void Tweeny(benchmark::State& state, Easing easing, bool writeBack = true) {
  Scene scene(static_cast<int>(state.range(0)));
  using Tween = tweeny::tween<float>;
  struct Move {
    Tween progress;
    platform::Transform* transform;
    Vec3 from, delta;
  };
  std::vector<Move> moves;
  for (int i = 0; i < static_cast<int>(scene.objects.size()); ++i) {
    platform::Transform& t = scene.objects[i].GetTransform();
    Vec3 from = t.LocalPosition(), to = scene.Target(i);
    moves.push_back({tweeny::from(0.0f).to(1.0f).during(static_cast<std::uint32_t>(kSeconds * 1000)).via(easing), &t,
                     from, to - from});
  }
  const auto frameMs = static_cast<std::uint32_t>(1000.0 / 60.0 + 0.5);
  for (auto _ : state) {
    for (auto& m : moves) {
      const float k = m.progress.step(frameMs);
      if (writeBack) m.transform->SetLocalPosition(m.from + m.delta * k);
      benchmark::DoNotOptimize(k);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OurMoveLinear(benchmark::State& state) { OurTweens(state, Curve::Linear); }
void BM_TweenyMoveLinear(benchmark::State& state) { Tweeny(state, tweeny::easing::linear); }
void BM_TweenyStepOnlyLinear(benchmark::State& state) { Tweeny(state, tweeny::easing::linear, false); }
void BM_OurMoveEaseOutExpo(benchmark::State& state) { OurTweens(state, Curve::EaseOutExpo); }
void BM_TweenyMoveEaseOutExpo(benchmark::State& state) { Tweeny(state, tweeny::easing::exponentialOut); }
void BM_OurMoveSpring(benchmark::State& state) { OurTweens(state, Curve::Spring); }

BENCHMARK(BM_OurMoveLinear)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenyMoveLinear)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenyStepOnlyLinear)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurMoveEaseOutExpo)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenyMoveEaseOutExpo)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurMoveSpring)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
