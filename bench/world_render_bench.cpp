// The driving worlds as the window draws them, from the chase camera of a car that has driven for
// two seconds, at each graphics level (the driving scene's far clip and quality level):
// - BM_WorldPrepare: our side of a rendered frame: gathering the scene, culling and sorting for
//   every camera and the sun's shadow casters, without a GL call. Goal ≤ 2 ms.
// - BM_WorldRender: the whole frame on the offscreen driver (llvmpipe): the above, GL submission
//   and the rasteriser, waited for (glFinish) inside the timing. Minus Prepare, it is what the
//   software driver adds.
// Counters: draw items gathered, sub-mesh calls left after culling, GL draws, shadow casters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_services.h"
#include "content/content.h"
#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "game/core/the_manager.h"
#include "platform/backend/render_target.h"
#include "platform/backend/scene_renderer.h"
#include "platform/backend/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct World {
  app::GameServices services;
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SceneRenderer> renderer;
  RenderTarget target;
  RenderSystem* render = nullptr;
  int64_t frame = 0;

  explicit World() : services(Options()), engine(services.Context()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::InstallPlatformSystems(engine, services);
    content::RegisterContent(engine);
    render = engine.GetSystem<RenderSystem>();
    render->screen = {kWidth, kHeight};
    game::TheManager::trafficMode = false;
    std::string error;
    WindowConfig config;
    config.width = kWidth, config.height = kHeight, config.hidden = true, config.vsync = false;
    window = SdlWindow::Open(config, error);
    if (window) renderer = SceneRenderer::Create(error);
    if (renderer) target.Resize(kWidth, kHeight, true);
    if (!renderer) std::fprintf(stderr, "world render bench: %s\n", error.c_str());
  }
  // The stored graphics setting (the driving scene applies far clip and sun shadows from it at
  // set-up), then the scene, and two seconds of driving.
  void Load(const char* sceneName, int graphicsLevel) {
    game::ProfileStore(*services.store).Set(game::keys::CurrentGraphicsLevel, graphicsLevel);
    render->quality.SetLevel(graphicsLevel + 1);
    engine.LoadSceneNow(sceneName);
    engine.GetSystem<InputSystem>()->SetAxis("Vertical", 0.6f);  // the gas pedal
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
  }
  static app::Options Options() {
    app::Options options;
    options.headless = true;
    options.profile = ":memory:";
    return options;
  }
};

// One window for the run; a scene and level are loaded when a benchmark asks for another.
World& Shared(const char* sceneName, int graphicsLevel) {
  static std::unique_ptr<World> world;
  static std::string loaded;
  if (!world) {
    SetMinLogLevel(LogLevel::Warning);
    world = std::make_unique<World>();
  }
  std::string key = std::string(sceneName) + "/" + std::to_string(graphicsLevel);
  if (loaded != key) {
    world->Load(sceneName, graphicsLevel);
    loaded = key;
  }
  return *world;
}

void Count(benchmark::State& state, const RenderStats& s, bool drawn) {
  state.counters["items"] = s.drawItems;
  state.counters["queued"] = s.queued;
  state.counters["casters"] = s.shadowCasters;
  if (drawn) state.counters["draws"] = s.drawCalls;
}

void BM_WorldPrepare(benchmark::State& state, const char* sceneName) {
  World& w = Shared(sceneName, static_cast<int>(state.range(0)));
  if (!w.renderer) return state.SkipWithError("no OpenGL 3.3 context");
  for (auto _ : state) w.renderer->Prepare(w.engine, kWidth, kHeight);
  Count(state, w.renderer->stats(), false);
}

void BM_WorldRender(benchmark::State& state, const char* sceneName) {
  World& w = Shared(sceneName, static_cast<int>(state.range(0)));
  if (!w.renderer) return state.SkipWithError("no OpenGL 3.3 context");
  w.renderer->Render(w.engine, w.target, ++w.frame);  // uploads meshes and textures once
  glFinish();
  for (auto _ : state) {
    w.renderer->Render(w.engine, w.target, ++w.frame);
    glFinish();
  }
  Count(state, w.renderer->stats(), true);
}

#define WORLD_BENCHES(Name)                                                                         \
  BENCHMARK_CAPTURE(BM_WorldPrepare, Name, #Name)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_WorldRender, Name, #Name)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(0.5)

WORLD_BENCHES(Freeroam2);
WORLD_BENCHES(Stunt);
WORLD_BENCHES(Race);

}  // namespace
}  // namespace cw
