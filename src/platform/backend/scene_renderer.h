#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/billboard_batch.h"
#include "platform/backend/camera_view.h"
#include "platform/backend/frame_scene.h"
#include "platform/backend/gpu_mesh_cache.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/instance_buffer.h"
#include "platform/backend/render_queue.h"
#include "platform/backend/render_target.h"
#include "platform/backend/scene_collector.h"
#include "platform/backend/shader_library.h"
#include "platform/backend/shadow_map.h"

namespace cw {

class Camera;
class Engine;
struct QualityLevel;
struct RenderEnvironment;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;
  int shadowCasters = 0;
  int particles = 0;
  int lights = 0;
};

// Draws the platform's scene data with OpenGL 3.3: every enabled camera in depth order (those with
// a render texture first, so the screen's cameras can show what they drew), each with its sky,
// the sun's shadow map (quality levels with shadows), opaque meshes sorted by material,
// projected decals, skid trails, see-through meshes far to near, particles, lens flares, and
// the camera's blur.
class SceneRenderer {
 public:
  // Null with `error` when the shaders cannot be built.
  static std::unique_ptr<SceneRenderer> Create(std::string& error);

  // Cameras without a render texture draw into `screen` (screen-sized, with depth).
  void Render(Engine& engine, RenderTarget& screen, int64_t frame);
  // The CPU half of Render: gather the scene and cull and sort for every camera, no GL calls.
  void Prepare(Engine& engine, int screenWidth, int screenHeight);

  GpuTextureCache& textures() { return textures_; }
  const RenderStats& stats() const { return stats_; }

 private:
  struct Lighting {
    Vec3 towardLight{0.35f, 0.8f, -0.48f};
    Vec3 lightColor;            // linear, × intensity
    const Light* sun = nullptr;
    Vec3 ambientSky, ambientGround;
    Vec3 zenith, horizon, ground;
    Vec4 fog;                   // linear rgb, density
    const Material* skybox = nullptr;
  };
  struct PointLight {
    Vec4 positionRange, colorKind, directionCone;
  };
  struct ShadowSetup {
    int mode = 0;  // 0 none, 1 hard, 2 soft
    Mat4 matrix;
    float normalOffset = 0, texel = 0, strength = 1, distance = 0;
  };
  explicit SceneRenderer(std::string& error);
  Lighting GatherLighting(const Engine& engine) const;
  const std::vector<Camera*>& DrawOrder();
  void SelectLights(const CameraView& view, const QualityLevel& quality);
  ShadowSetup DrawShadows(const CameraView& view, const QualityLevel& quality);
  void DrawCamera(Camera& camera, RenderTarget& target, const QualityLevel& quality);
  void ClearView(const Camera& camera, const CameraView& view);
  void DrawSky(const CameraView& view);
  void UseLit(const CameraView& view, const ShadowSetup& shadow);
  void DrawCalls(const std::vector<DrawCall>& calls, bool blended);
  void SetMaterial(const MaterialParams& params, bool blended);
  // Calls from `begin` that one instanced draw can take: same mesh, sub-mesh, mirroring (and
  // material when it matters).
  size_t BatchEnd(const std::vector<DrawCall>& calls, size_t begin, bool sameMaterial) const;
  void FillInstances(const std::vector<DrawCall>& calls);
  void DrawInstanced(const Mesh& mesh, uint32_t subMesh, size_t count, bool countStats);
  void DrawProjectors(const CameraView& view);
  void DrawTrails(const CameraView& view);
  void DrawParticles(const CameraView& view);
  void DrawFlares(const CameraView& view, const RenderTarget& target);
  void ApplyBlur(const Camera& camera, const CameraView& view, const RenderTarget& target);
  void DrawFullscreen();

  ShaderLibrary shaders_;
  GpuMeshCache meshes_;
  GpuTextureCache textures_;
  SceneCollector collector_;
  FrameScene scene_;
  RenderQueue queue_;
  MaterialCache materials_;
  ShadowMap shadow_;
  BillboardBatch billboards_;
  InstanceBuffer instances_;
  std::vector<DrawCall> receivers_;
  RenderTarget blurA_, blurB_, depthCopy_;
  GlVertexArray fullscreen_;
  Lighting lighting_;
  std::vector<PointLight> lights_;
  std::vector<std::pair<float, const Light*>> lightScratch_;
  std::vector<std::pair<float, const ParticleSystem*>> particleOrder_;
  std::vector<Camera*> cameraOrder_;
  RenderStats stats_;
  int64_t frame_ = 0;
};

}  // namespace cw
