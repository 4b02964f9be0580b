#pragma once
#include <cstdint>

namespace cw {

class GpuMeshCache;
class GpuTextureCache;
class MaterialCache;
class ShaderLibrary;
struct FrameScene;
struct SceneLighting;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;
  int drawItems = 0;  // mesh renderers gathered this frame, before culling
  int queued = 0;     // sub-mesh calls left after culling, over every camera (before batching)
  int shadowCasters = 0;
  int particles = 0;
  int lights = 0;
};

// What every pass of a frame draws with.
struct RenderContext {
  ShaderLibrary& shaders;
  GpuMeshCache& meshes;
  GpuTextureCache& textures;
  MaterialCache& materials;
  const FrameScene& scene;
  const SceneLighting& lighting;
  int64_t frame;
  RenderStats& stats;
};

}  // namespace cw
