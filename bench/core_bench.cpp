// Engine core: frame cost of many live objects, and instantiating templates.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace cw {
namespace {

// Times two things with one trivial component: whole engine frames over 10,000 live objects, and
// 1,000 copies of a 50-object template per iteration. Each benchmark registers a scene builder,
// then loads that scene by name, and keeps this set-up outside the timed loop.
class Spinner : public Behaviour<Spinner> {
 public:
  static constexpr std::string_view kTypeName = "Spinner";
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

void BM_FrameOf10000Objects(benchmark::State& state) {
  Engine engine;
  engine.scenes().Register("Bench", [](Scene& s) {
    for (int i = 0; i < 10000; ++i) s.CreateObject("o")->AddComponent<Spinner>();
  });
  engine.LoadSceneNow("Bench");
  // One frame runs untimed, so work done only on the first frame stays out of the figures.
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMillisecond);

void BM_Instantiate50ObjectTemplate1000Times(benchmark::State& state) {
  Engine engine;
  engine.resources().RegisterTemplate("T", [] {
    auto root = std::make_unique<GameObject>("T");
    GameObject* parent = root.get();
    for (int i = 0; i < 49; ++i) {
      GameObject* c = parent->CreateChild("c");
      c->AddComponent<Spinner>();
      // At i = 6, 13, ... 48 the newest child becomes the parent, giving seven levels of seven
      // under the root.
      if (i % 7 == 6) parent = c;
    }
    return root;
  });
  engine.scenes().Register("Bench", [](Scene&) {});
  engine.LoadSceneNow("Bench");
  const GameObject& t = *engine.resources().Load("T");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(engine.Instantiate(t));
    state.PauseTiming();
    // Back to an empty scene off the clock, so copies don't pile up between iterations.
    engine.LoadSceneNow("Bench");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate50ObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
