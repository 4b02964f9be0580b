// A frame of a scene of objects that do nothing each frame (props, walls, markers) beside one that
// moves: the frame should cost what moves, not what stands (the per-callback frame lists).
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace cw {
namespace {

class Mover : public Behaviour<Mover> {
 public:
  static constexpr std::string_view kTypeName = "BenchMover";
  float x = 0;
  void Update() override { x += 1.0f; }
};

// A component with no frame, physics-step or late callback, as most of a world's are.
class Standing : public Behaviour<Standing> {
 public:
  static constexpr std::string_view kTypeName = "BenchStanding";
  int value = 0;
};

// Arg: static objects, in groups of ten under a parent (a world's props hang in small trees).
void BM_FrameOfStaticScene(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine engine;
  engine.scenes().Register("Bench", [objects](Scene& s) {
    s.CreateObject("Mover")->AddComponent<Mover>();
    GameObject* group = nullptr;
    for (int i = 0; i < objects; ++i) {
      if (i % 10 == 0) group = s.CreateObject("Group");
      group->CreateChild("Prop")->AddComponent<Standing>();
    }
  });
  engine.LoadSceneNow("Bench");
  for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_FrameOfStaticScene)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
