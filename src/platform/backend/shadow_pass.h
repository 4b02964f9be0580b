#pragma once
#include "platform/backend/camera_view.h"
#include "platform/backend/shadow_map.h"
#include "platform/render/light.h"

namespace cw {

class InstancedDrawer;
class RenderQueue;
struct QualityLevel;
struct RenderContext;

// How the meshes of a view look up the sun's shadow.
struct ShadowSetup {
  int mode = 0;            // 0 none, 1 hard, 2 soft
  Mat4 matrix;             // world to the shadow map's clip space
  float normalOffset = 0;  // m pushed along the normal before the lookup
  float texel = 0;         // one shadow-map texel in texture units
  float strength = 1;
  float distance = 0;  // m from the camera where shadows end
};

// The sun's shadow map for one view, at the quality level's resolution and reach; none when the
// level or the sun has no shadows.
class ShadowPass {
 public:
  static constexpr int kMaxResolution = 4096;

  ShadowSetup Draw(const RenderContext& context, RenderQueue& queue, InstancedDrawer& drawer, const CameraView& view,
                   const QualityLevel& quality);
  // The CPU half: whether the sun casts at this level, and the casters inside its view (into
  // `queue`); returns the light's view-projection.
  static LightShadows Kind(const RenderContext& context, const QualityLevel& quality);
  static Mat4 CullCasters(const RenderContext& context, RenderQueue& queue, const CameraView& view,
                          const QualityLevel& quality);
  GLuint depthTexture() const { return map_.depthTexture(); }

 private:
  ShadowMap map_;
};

}  // namespace cw
