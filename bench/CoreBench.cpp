// Engine core: update dispatch over many objects, and one durable settings write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/settings/SettingsStore.h"

namespace {

class Spinner : public platform::Component {
 public:
  // One addition is all the work, so that the time measured is mostly the dispatch.
  void Update() override { angle += 1.0f; }
  float angle = 0;
};

void BM_UpdateDispatch(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::RegisterPlatformTypes();
  platform::TypeRegistry::Global().Register<Spinner>("Spinner");
  platform::EngineOptions o;
  o.memorySettings = true;
  o.seed = 1;
  platform::Engine engine(o);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) platform::SceneObject::Create("o" + std::to_string(i)).AddComponent<Spinner>();
  // The first step is left untimed, to keep first-frame work out of the result.
  engine.Step();
  for (auto _ : state) engine.Step();
  // Counts one item per object and step: 10 steps over 5000 objects are 50000.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrite(benchmark::State& state) {
  platform::Log::SetEcho(false);
  // The process id keeps runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("sleepover-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner block destroys the store before its folder is removed.
    platform::SettingsStore store(dir / "settings.db");
    int i = 0;
    // The value changes with each write, so none repeats what is already stored.
    for (auto _ : state) store.SetInt("CoinCount", ++i);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
