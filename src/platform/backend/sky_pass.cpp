/*
 * Fills the view with sky by one fullscreen triangle, from the camera's axes, the scene's lighting
 * and, if there is one, a panorama texture. Depth testing and writing are off during the draw, so
 * it covers whatever colour is there and leaves the depth buffer as it was. Both are switched on
 * again at the end, while blending stays off for what follows.
 */
#include "platform/backend/sky_pass.h"

#include <cmath>

#include "platform/backend/color_space.h"
#include "platform/backend/fullscreen_triangle.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/material_cache.h"
#include "platform/backend/render_context.h"
#include "platform/backend/scene_lighting.h"
#include "platform/backend/shader_library.h"
#include "platform/render/material.h"

namespace cw {

void SkyPass::Draw(const RenderContext& context, const FullscreenTriangle& triangle, const CameraView& view) {
  auto& s = context.shaders.sky;
  if (!s.program.valid()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  s.program.Use();
  // An orthographic view has no angle of its own, so its sky is drawn as if seen at 60 degrees.
  float fov = view.orthographic ? 60.0f : view.fieldOfView;
  // Half extents of the view one unit ahead: 60 degrees at 16:9 gives ty 0.577 and tx 1.026.
  float ty = std::tan(fov * kDeg2Rad * 0.5f), tx = ty * view.aspect;
  // The view's axes from its matrix rows (left-handed: +z ahead).
  const float* m = view.view.m;
  Vec3 right{m[0], m[4], m[8]}, up{m[1], m[5], m[9]}, forward{m[2], m[6], m[10]};
  ShaderProgram::Set(s.right, right * tx);
  ShaderProgram::Set(s.up, up * ty);
  ShaderProgram::Set(s.forward, forward);
  ShaderProgram::Set(s.zenith, context.lighting.zenith);
  ShaderProgram::Set(s.horizon, context.lighting.horizon);
  ShaderProgram::Set(s.ground, context.lighting.ground);
  ShaderProgram::Set(s.towardSun, context.lighting.towardSun);
  // Without a sun the colour is black, which overwrites the value an earlier view left in the
  // program.
  ShaderProgram::Set(s.sunColor, context.lighting.sun ? context.lighting.lightColor * (1 / kPi) : Vec3{});
  ShaderProgram::Set(s.fog, context.lighting.fog);
  // Stays 0 when the sky material has no main texture, so that case falls back to the gradient.
  int panorama = 0;
  if (const Material* sky = context.lighting.skybox) {
    const MaterialParams& p = context.materials.Get(*sky);
    if (p.mainTexture) {
      panorama = 1;
      glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
      glBindTexture(GL_TEXTURE_2D, context.textures.Get(*p.mainTexture, context.frame));
      ShaderProgram::Set(s.panoramaTint, Linear(sky->HasProperty("_Tint") ? sky->GetColor("_Tint") : p.color));
      ShaderProgram::Set(s.rotation, sky->HasProperty("_Rotation") ? sky->GetFloat("_Rotation") : 0.0f);
    }
  }
  ShaderProgram::Set(s.hasPanorama, panorama);
  triangle.Draw();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace cw
