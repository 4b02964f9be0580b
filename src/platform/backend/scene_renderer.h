#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/billboard_pass.h"
#include "platform/backend/blur_pass.h"
#include "platform/backend/frame_scene.h"
#include "platform/backend/fullscreen_triangle.h"
#include "platform/backend/gpu_mesh_cache.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/instanced_drawer.h"
#include "platform/backend/material_cache.h"
#include "platform/backend/mesh_pass.h"
#include "platform/backend/point_light_set.h"
#include "platform/backend/projector_pass.h"
#include "platform/backend/render_context.h"
#include "platform/backend/render_queue.h"
#include "platform/backend/render_target.h"
#include "platform/backend/scene_collector.h"
#include "platform/backend/scene_lighting.h"
#include "platform/backend/shader_library.h"
#include "platform/backend/shadow_pass.h"
#include "platform/backend/sky_pass.h"

namespace cw {

class Camera;
class Engine;
class Scene;
struct QualityLevel;

// Draws the platform's scene data with OpenGL 3.3: every enabled camera in depth order (those with
// a render texture first, so the screen's cameras can show what they drew), each with its sky,
// the sun's shadow map (quality levels with shadows), opaque meshes sorted by material,
// projected decals, skid trails, see-through meshes far to near, particles, lens flares, and
// the camera's blur.
class SceneRenderer {
 public:
  // Null with `error` when the shaders cannot be built.
  static std::unique_ptr<SceneRenderer> Create(std::string& error);
  // Without its shader programs yet: a window's first picture (a splash of UI only) needs none, and
  // building them costs a first frame tens of milliseconds. They are built by BuildShaders, or
  // by the first Render that has a camera to draw.
  static std::unique_ptr<SceneRenderer> CreateWithoutShaders();
  // False with `error` when they do not build (then no camera draws); at once when already built.
  bool BuildShaders(std::string& error);
  // Whether the scene has a camera to draw (gathers the scene, no GL calls).
  bool HasCameras(Engine& engine);

  // Cameras without a render texture draw into `screen` (screen-sized, with depth).
  void Render(Engine& engine, RenderTarget& screen, int64_t frame);
  // The CPU half of Render: gather the scene, cull and sort for every camera and its shadow
  // casters, no GL calls.
  void Prepare(Engine& engine, int screenWidth, int screenHeight);

  GpuTextureCache& textures() { return textures_; }
  const RenderStats& stats() const { return stats_; }

 private:
  SceneRenderer() = default;
  void BeginFrame(Engine& engine, int64_t frame);
  RenderContext Context();
  const std::vector<Camera*>& DrawOrder();
  void DrawCamera(Camera& camera, RenderTarget& target, const QualityLevel& quality);
  void ClearView(const RenderContext& context, const Camera& camera, const CameraView& view);

  ShaderLibrary shaders_;
  GpuMeshCache meshes_;
  GpuTextureCache textures_;
  MaterialCache materials_;
  SceneCollector collector_;
  FrameScene scene_;
  SceneLighting lighting_;
  RenderQueue queue_;
  PointLightSet lights_;
  InstancedDrawer drawer_;
  FullscreenTriangle triangle_;
  SkyPass sky_;
  ShadowPass shadows_;
  MeshPass meshes3d_;
  ProjectorPass projectors_;
  BillboardPass billboards_;
  BlurPass blur_;
  std::vector<Camera*> cameraOrder_;
  RenderStats stats_;
  int64_t frame_ = 0;
  const Scene* sweptScene_ = nullptr;  // the active scene at the last sweep
  enum class ShaderState { NotBuilt, Built, Failed } shaderState_ = ShaderState::NotBuilt;
};

}  // namespace cw
