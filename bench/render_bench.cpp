// The window renderer's CPU cost per frame for a scene of 2,000 mesh objects: gathering, culling
// and sorting alone, and the whole submission of GL calls (on llvmpipe that includes vertex
// shading, which the driver does on the calling thread). GPU time is left out: each iteration
// waits for the rasteriser outside the timed part.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/render_target.h"
#include "platform/backend/scene_renderer.h"
#include "platform/backend/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"

namespace cw {
namespace {

constexpr int kObjects = 2000;
constexpr int kWidth = 1280, kHeight = 720;

// 2,000 objects on a 50 x 40 grid 4 m apart: five shapes, sixteen shared materials, a ground,
// the sun with shadows and a camera looking along the grid, so some are culled.
void BuildCity(Scene& scene) {
  std::shared_ptr<Mesh> shapes[] = {BuildBox({1.5f, 1.5f, 1.5f}), BuildCylinder(0.7f, 2.0f, 16),
                                    BuildSphere(0.8f, 16, 10), BuildWedge({1.5f, 1, 2}), BuildBox({1, 3, 1})};
  std::shared_ptr<Material> materials[16];
  for (int i = 0; i < 16; ++i) {
    materials[i] = std::make_shared<Material>("M" + std::to_string(i));
    materials[i]->SetColor({0.2f + 0.05f * i, 0.5f, 0.9f - 0.05f * i, 1});
    materials[i]->SetFloat("_Metallic", (i % 4) / 3.0f);
    materials[i]->SetFloat("_Glossiness", 0.3f + 0.04f * i);
  }
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = scene.CreateObject("Object");
    o->transform().SetPosition({(i % 50 - 25) * 4.0f, 0.75f, (i / 50) * 4.0f});
    o->transform().SetRotation(Quat::Euler(0, static_cast<float>(i * 37 % 360), 0));
    o->AddComponent<MeshFilter>(shapes[i % 5]);
    o->AddComponent<MeshRenderer>()->SetMaterial(materials[i % 16]);
  }
  GameObject* ground = scene.CreateObject("Ground");
  ground->AddComponent<MeshFilter>(BuildPlane({400, 400}, 8, 8));
  ground->AddComponent<MeshRenderer>()->SetMaterial(materials[0]);
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(50, -30, 0));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;
  GameObject* cam = scene.CreateObject("Camera");
  cam->transform().SetPosition({0, 12, -20});
  cam->transform().LookAt({0, 0, 60});
  cam->AddComponent<Camera>()->farClipPlane = 250;
}

struct Fixture {
  Engine engine;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SceneRenderer> renderer;
  RenderTarget target;
  RenderSystem* render = nullptr;
  int64_t frame = 0;

  Fixture() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    render = engine.AddSystem(std::make_unique<RenderSystem>());
    render->screen = {kWidth, kHeight};
    engine.scenes().Register("City", BuildCity);
    engine.LoadSceneNow("City");
    engine.Frame(1.0f / 60.0f);
    std::string error;
    WindowConfig config;
    config.width = kWidth, config.height = kHeight, config.hidden = true, config.vsync = false;
    window = SdlWindow::Open(config, error);
    if (window) renderer = SceneRenderer::Create(error);
    if (renderer) target.Resize(kWidth, kHeight, true);
    if (!renderer) std::fprintf(stderr, "render bench: %s\n", error.c_str());
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_CullAndSort2000Objects(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.renderer) return state.SkipWithError("no OpenGL 3.3 context");
  f.render->quality.SetLevel(static_cast<int>(state.range(0)));
  for (auto _ : state) f.renderer->Prepare(f.engine, kWidth, kHeight);
  state.counters["objects"] = static_cast<double>(kObjects);
}
BENCHMARK(BM_CullAndSort2000Objects)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_SubmitFrameOf2000Objects(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.renderer) return state.SkipWithError("no OpenGL 3.3 context");
  f.render->quality.SetLevel(static_cast<int>(state.range(0)));
  f.renderer->Render(f.engine, f.target, ++f.frame);  // uploads the meshes once
  glFinish();
  for (auto _ : state) {
    f.renderer->Render(f.engine, f.target, ++f.frame);
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  const RenderStats& s = f.renderer->stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["casters"] = s.shadowCasters;
  state.counters["culled"] = s.culled;
}
BENCHMARK(BM_SubmitFrameOf2000Objects)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
