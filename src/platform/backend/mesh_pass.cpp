/*
 * Draws one view's meshes with the lit program in two stages: Begin uploads what stays the same
 * from mesh to mesh, then Draw walks a list of calls and uploads a material when it changes. Begin
 * has to run first, because Draw neither selects the program nor sets the camera, sun, shadow and
 * light values. Draw can then run for the opaque calls and again for the blended ones. If the
 * program is not valid, both return before touching GL state.
 */
#include "platform/backend/mesh_pass.h"

#include <algorithm>

#include "platform/backend/color_space.h"
#include "platform/backend/gpu_texture_cache.h"
#include "platform/backend/instanced_drawer.h"
#include "platform/backend/point_light_set.h"
#include "platform/backend/render_context.h"
#include "platform/backend/scene_lighting.h"
#include "platform/backend/shader_library.h"
#include "platform/backend/shadow_pass.h"

namespace cw {

void MeshPass::Begin(const RenderContext& context, const CameraView& view, const ShadowSetup& shadow, GLuint shadowMap,
                     const PointLightSet& pointLights) {
  auto& s = context.shaders.lit;
  if (!s.program.valid()) return;
  s.program.Use();
  ShaderProgram::Set(s.viewProjection, view.viewProjection);
  ShaderProgram::Set(s.cameraPosition, view.position);
  ShaderProgram::Set(s.towardLight, context.lighting.towardLight.Normalized());
  ShaderProgram::Set(s.lightColor, context.lighting.lightColor);
  ShaderProgram::Set(s.ambientSky, context.lighting.ambientSky);
  ShaderProgram::Set(s.ambientGround, context.lighting.ambientGround);
  ShaderProgram::Set(s.skyZenith, context.lighting.zenith);
  ShaderProgram::Set(s.skyHorizon, context.lighting.horizon);
  ShaderProgram::Set(s.skyGround, context.lighting.ground);
  ShaderProgram::Set(s.fog, context.lighting.fog);
  ShaderProgram::Set(s.shadowMode, shadow.mode);
  ShaderProgram::Set(s.shadowMatrix, shadow.matrix);
  ShaderProgram::Set(s.shadowNormalOffset, shadow.normalOffset);
  ShaderProgram::Set(s.shadowTexel, shadow.texel);
  ShaderProgram::Set(s.shadowStrength, shadow.strength);
  ShaderProgram::Set(s.shadowDistance, shadow.distance);
  // The reciprocal of a fifth of the shadow distance: 50 gives 0.1. A distance of zero gives 0
  // instead of a division by zero.
  ShaderProgram::Set(s.shadowFade, shadow.distance > 0 ? 5.0f / shadow.distance : 0.0f);
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.mode ? shadowMap : 0);
  const auto& lights = pointLights.entries();
  ShaderProgram::Set(s.lightCount, static_cast<int>(lights.size()));
  context.stats.lights = static_cast<int>(lights.size());
  if (!lights.empty()) {
    // An Entry keeps its three vectors side by side, while glUniform4fv wants one packed array per
    // uniform, so they are split here.
    Vec4 pr[ShaderLibrary::kMaxLights], ck[ShaderLibrary::kMaxLights], dc[ShaderLibrary::kMaxLights];
    size_t count = std::min<size_t>(lights.size(), ShaderLibrary::kMaxLights);
    for (size_t i = 0; i < count; ++i) {
      pr[i] = lights[i].positionRange;
      ck[i] = lights[i].colorKind;
      dc[i] = lights[i].directionCone;
    }
    auto n = static_cast<GLsizei>(count);
    glUniform4fv(s.lightPositionRange, n, &pr[0].x);
    glUniform4fv(s.lightColorKind, n, &ck[0].x);
    glUniform4fv(s.lightDirectionCone, n, &dc[0].x);
  }
  // SetMaterial binds to whichever unit is active. Left on the shadow unit, the first material's
  // texture would replace the shadow map.
  glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kMainTextureUnit);
}

// Needs the lit program in use and the main texture unit active, as Begin leaves them.
void MeshPass::SetMaterial(const RenderContext& context, const MaterialParams& p, bool blended) {
  auto& s = context.shaders.lit;
  int mode = 0;
  switch (p.kind) {
    case ShaderKind::Unlit:
      mode = 1;
      break;
    case ShaderKind::Additive:
      mode = 3;
      break;
    case ShaderKind::Multiply:
      mode = 1;
      break;
    default:
      // Unlit and multiply share mode 1 and differ in the blend function below; other kinds but
      // additive take 2 when blended and 0 when opaque.
      mode = blended ? 2 : 0;
      break;
  }
  // Opaque calls run with blending off, so the blend function is left as it was.
  if (blended) {
    if (p.kind == ShaderKind::Additive) {
      glBlendFunc(GL_ONE, GL_ONE);
    } else if (p.kind == ShaderKind::Multiply) {
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
    } else {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  ShaderProgram::Set(s.mode, mode);
  ShaderProgram::Set(s.color, LinearColor(p.color));
  ShaderProgram::Set(s.hasOverlay, p.hasOverlay ? 1 : 0);
  Color o = p.overlayColor;
  // The overlay's alpha is forced to 0 when the material has no main texture, whatever the overlay
  // colour says.
  ShaderProgram::Set(s.overlay, Vec4{ToLinear(o.r), ToLinear(o.g), ToLinear(o.b), p.mainTexture ? o.a : 0.0f});
  ShaderProgram::Set(s.metallic, p.metallic);
  ShaderProgram::Set(s.smoothness, p.glossiness);
  ShaderProgram::Set(s.clearCoat, p.reflectionGlossiness);
  ShaderProgram::Set(s.emission, Linear(p.emissionColor) * p.intensity);
  ShaderProgram::Set(s.alpha, p.alpha);
  glUniform4f(s.uvTransform, p.textureScale.x, p.textureScale.y, p.textureOffset.x, p.textureOffset.y);
  glBindTexture(GL_TEXTURE_2D, context.textures.Get(p.mainTexture ? *p.mainTexture : nullptr, context.frame));
}

void MeshPass::Draw(const RenderContext& context, InstancedDrawer& drawer, const std::vector<DrawCall>& calls,
                    bool blended) {
  if (!context.shaders.lit.program.valid() || calls.empty()) return;
  if (blended) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  }
  // Starts at null in each Draw, so the first material is uploaded afresh: the same material needs
  // another mode and blend function when it is blended.
  const Material* bound = nullptr;
  drawer.DrawAll(context, calls, true, true, [&](const DrawCall& call) {
    // The comma joins both steps under the if, so runs of calls with the same material upload it
    // once.
    if (call.material != bound) SetMaterial(context, *call.params, blended), bound = call.material;
  });
  if (blended) {
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
  }
}

}  // namespace cw
