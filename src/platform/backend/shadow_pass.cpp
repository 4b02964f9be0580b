/*
 * Renders the sun's depth map for one view and returns what the meshes need to look it up. Draw
 * asks Kind whether there is a shadow at all, sizes the map, lets CullCasters fill the queue and
 * draws those casters from the light. An early return leaves the setup's mode at 0. Draw leaves
 * the shadow map's framebuffer and viewport bound, so the caller binds its own target afterwards.
 */
#include "platform/backend/shadow_pass.h"

#include <algorithm>

#include "platform/backend/instanced_drawer.h"
#include "platform/backend/render_context.h"
#include "platform/backend/scene_lighting.h"
#include "platform/backend/shader_library.h"
#include "platform/render/light.h"
#include "platform/render/quality_settings.h"

namespace cw {

LightShadows ShadowPass::Kind(const RenderContext& context, const QualityLevel& quality) {
  const Light* sun = context.lighting.sun;
  if (!sun || quality.shadowDistance <= 0 || sun->intensity <= 0) return LightShadows::None;
  return sun->EffectiveShadows(quality);
}

Mat4 ShadowPass::CullCasters(const RenderContext& context, RenderQueue& queue, const CameraView& view,
                             const QualityLevel& quality) {
  // Must match the clamp in Draw: Fit snaps to texels of this resolution, so another value would
  // let the shadows crawl. A setting of 8192 becomes 4096.
  int resolution = std::clamp(quality.shadowResolution, 256, kMaxResolution);
  float distance = std::min(quality.shadowDistance, view.farClip);
  Mat4 lightViewProjection = ShadowMap::Fit(view, context.lighting.towardLight, distance, resolution);
  queue.BuildCasters(context.scene, lightViewProjection, ~0u, context.materials);
  context.stats.shadowCasters += static_cast<int>(queue.casters().size());
  return lightViewProjection;
}

ShadowSetup ShadowPass::Draw(const RenderContext& context, RenderQueue& queue, InstancedDrawer& drawer,
                             const CameraView& view, const QualityLevel& quality) {
  ShadowSetup setup;
  auto& d = context.shaders.depth;
  LightShadows kind = Kind(context, quality);
  if (kind == LightShadows::None || !d.program.valid()) {
    // Every camera of a frame agrees (one sun, one quality level), so a scene or level without
    // shadows does not keep a map of up to 32 MiB from the one before.
    map_.Release();
    return setup;
  }
  const Light* sun = context.lighting.sun;
  int resolution = std::clamp(quality.shadowResolution, 256, kMaxResolution);
  // Comes before the culling, so a refused map costs no caster work.
  if (!map_.Resize(resolution)) return setup;

  float distance = std::min(quality.shadowDistance, view.farClip);
  Mat4 lightViewProjection = CullCasters(context, queue, view, quality);

  map_.Bind();
  // glClear obeys the depth mask; with it off, the old depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);  // open meshes (planes, cards) cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more on steep slopes, so lit surfaces do not
  // shadow themselves.
  glPolygonOffset(1.5f, 3.0f);
  d.program.Use();
  ShaderProgram::Set(d.lightProjection, lightViewProjection);
  drawer.DrawAll(context, queue.casters(), false, false, [](const DrawCall&) {});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);

  setup.mode = kind == LightShadows::Soft ? 2 : 1;
  setup.matrix = lightViewProjection;
  // Takes the map as about 2 * distance wide: 100 m at 2048 texels gives 0.098 m a texel and an
  // offset of 0.146 m.
  float worldTexel = 2.0f * distance / static_cast<float>(resolution);
  setup.normalOffset = worldTexel * 1.5f;
  setup.texel = 1.0f / static_cast<float>(resolution);
  setup.strength = Clamp01(sun->shadowStrength);
  setup.distance = distance;
  return setup;
}

}  // namespace cw
