/*
 * Turns trails, particle systems and lens flares into billboard geometry and draws it blended,
 * with one shader program for all three. Each method filters by the view's culling mask, fills the
 * shared batch_ on the CPU and draws it: once per trail or system, but once for all flares
 * together. Trails and particles go to whatever framebuffer is bound and do not write its depth.
 * Flares need the target itself, because its depth is copied before they are drawn.
 */
#include "platform/backend/billboard_pass.h"

#include <algorithm>

#include "platform/backend/color_space.h"
#include "platform/backend/frame_scene.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/material_cache.h"
#include "platform/backend/render_context.h"
#include "platform/backend/shader_library.h"
#include "platform/core/game_object.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace cw {

void BillboardPass::DrawTrails(const RenderContext& context, const CameraView& view) {
  auto& s = context.shaders.billboard;
  if (context.scene.trails.empty() || !s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.screenSpace, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // The negative offset pulls the strips towards the camera in depth, so they win against the road
  // they lie on instead of flickering with it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (const TrailRenderer* trail : context.scene.trails) {
    const auto& points = trail->points();
    // A single point makes no strip. The layer picks one bit of the mask, so layer 3 needs the bit
    // of value 8; the & 31 keeps the shift inside 32 bits.
    if (points.size() < 2 || !(view.cullingMask >> (trail->gameObject().layer() & 31) & 1u)) continue;
    const Material* material = trail->material().get();
    MaterialParams fallback;
    const MaterialParams& p = material ? context.materials.Get(*material) : fallback;
    batch_.Clear();
    Color tint = LinearColor(p.color);
    for (size_t i = 0; i < points.size(); ++i) {
      // Flat on the ground across the way it runs: skid marks lie on the road.
      Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
      // Crossing with up keeps the side level even on a slope; a trail running along +z gets +x.
      // Inner points take their direction from both neighbours, the two ends from one.
      Vec3 side = Cross(Vec3::Up(), along).Normalized();
      float age = trail->Age01(points[i]);
      // Half the width, since the edges are set out to both sides of the point: 0.3 gives 0.15
      // each way.
      float width = LerpUnclamped(trail->startWidth, trail->endWidth, age) * 0.5f;
      // Start and end colours are mixed as given and only then made linear, so the tint multiplies
      // linear values.
      Color c = LinearColor(Lerp(trail->startColor, trail->endColor, age));
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * p.alpha};
      batch_.AddStripPair(points[i].position - side * width, points[i].position + side * width, static_cast<float>(i),
                          c);
    }
    bool additive = p.kind == ShaderKind::Additive;
    // The source factor is GL_ONE in both cases, so blending does not scale the colour by alpha.
    // Alpha only decides how much background remains in the non-additive case.
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    ShaderProgram::Set(s.additive, additive ? 1 : 0);
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, context.textures.Get(p.mainTexture ? *p.mainTexture : nullptr, context.frame));
    batch_.Draw();
    ++context.stats.drawCalls;
  }
  // These are fixed values, not the state found on entry. Depth writes have to come back on, as a
  // later glClear would otherwise leave the depth buffer untouched.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void BillboardPass::DrawParticles(const RenderContext& context, const CameraView& view) {
  auto& s = context.shaders.billboard;
  if (context.scene.particles.empty() || !s.program.valid()) return;
  particleOrder_.clear();
  for (const ParticleSystem* system : context.scene.particles) {
    if (system->particleCount() == 0 || !(view.cullingMask >> (system->gameObject().layer() & 31) & 1u)) continue;
    // Depth along the view direction, measured at the system's origin. Whole systems are sorted,
    // not single particles: one at 30 m is drawn before one at 5 m, and particles inside a system
    // keep their stored order.
    particleOrder_.push_back({Dot(system->transform().position() - view.position, view.forward), system});
  }
  if (particleOrder_.empty()) return;
  std::sort(particleOrder_.begin(), particleOrder_.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  const float* m = view.view.m;
  // The first two rows of the column-major view matrix are the camera's right and up axes in world
  // space, which turn corner offsets into camera-facing quads.
  ShaderProgram::Set(s.right, Vec3{m[0], m[4], m[8]});
  ShaderProgram::Set(s.up, Vec3{m[1], m[5], m[9]});
  ShaderProgram::Set(s.screenSpace, 0);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  for (auto& [depth, system] : particleOrder_) {
    const Material* material = system->material.get();
    MaterialParams fallback;
    const MaterialParams& p = material ? context.materials.Get(*material) : fallback;
    Color tint = LinearColor(p.color);
    batch_.Clear();
    for (const Particle& particle : system->particles()) {
      Color c = LinearColor(particle.color);
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * p.alpha};
      batch_.AddQuad(system->WorldPosition(particle), particle.size, particle.rotation, c);
    }
    bool additive = p.kind == ShaderKind::Additive;
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    ShaderProgram::Set(s.additive, additive ? 1 : 0);
    ShaderProgram::Set(s.hasTexture, p.mainTexture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, context.textures.Get(p.mainTexture ? *p.mainTexture : nullptr, context.frame));
    batch_.Draw();
    ++context.stats.drawCalls;
    context.stats.particles += system->particleCount();
  }
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void BillboardPass::DrawFlares(const RenderContext& context, const CameraView& view, const RenderTarget& target) {
  auto& s = context.shaders.billboard;
  if (context.scene.flares.empty() || !s.program.valid() || !target.depthTexture()) return;
  batch_.Clear();
  for (const LensFlare* flare : context.scene.flares) {
    if (flare->brightness <= 0 || !(view.cullingMask >> (flare->gameObject().layer() & 31) & 1u)) continue;
    Vec3 at = flare->transform().position();
    // The sun's flare sits far out along its light, in front of the far clip.
    if (auto* light = flare->gameObject().GetComponent<Light>(); light && light->type == LightType::Directional)
      at = view.position - light->transform().forward() * (view.farClip * 0.95f);
    // Depth along the view direction, so a sun behind the camera is dropped here too.
    if (Dot(at - view.position, view.forward) <= view.nearClip) continue;
    Color c = LinearColor(flare->color);
    float b = flare->brightness;
    // In view heights: brightness 1 gives 0.12, about 130 pixels in a view 1080 high. The size
    // stops growing at brightness 5, while the colour below keeps rising.
    float size = std::min(0.12f * b, 0.6f);
    batch_.AddQuad(at, size, 0, {c.r * b, c.g * b, c.b * b, 1});
    // A wider, fainter halo around the core, at a fifth of its colour. Its size is not capped
    // again, so it can reach 1.56 view heights.
    batch_.AddQuad(at, size * 2.6f, 0, {c.r * b * 0.2f, c.g * b * 0.2f, c.b * b * 0.2f, 1});
  }
  if (batch_.empty()) return;
  // The flares test the scene's depth, which the target cannot be read from while drawn into. The
  // copy is the view's depth alone at half its size (a quarter of the memory; the flare's taps
  // still fall a few pixels around its point), filling the copy, as the taps' uv span the view.
  int copyWidth = std::max(view.width / 2, 1), copyHeight = std::max(view.height / 2, 1);
  // Leaving here is still clean for the caller's drawing state, as blending and depth testing have
  // not been touched yet.
  if (!depthCopy_.ResizeDepthOnly(copyWidth, copyHeight)) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_.framebuffer());
  // GL accepts only GL_NEAREST when depth is blitted.
  glBlitFramebuffer(view.x, view.y, view.x + view.width, view.y + view.height, 0, 0, copyWidth, copyHeight,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Binds the target for reading and drawing again; otherwise the flares would be drawn into the
  // depth copy.
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(view.x, view.y, view.width, view.height);

  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.screenSpace, 1);
  ShaderProgram::Set(s.aspect, view.aspect);
  ShaderProgram::Set(s.additive, 1);
  ShaderProgram::Set(s.hasTexture, 0);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  glBindTexture(GL_TEXTURE_2D, context.textures.white());
  // Covering is judged from the depth copy, not by the depth test, which would cut a quad off at
  // every edge in front of it. With the test off GL writes no depth either, so the depth mask can
  // stay as it is.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  batch_.Draw();
  ++context.stats.drawCalls;
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace cw
