/*
 * Builds the window's seven GLSL programs and stores each one's uniform locations next to it, so
 * that drawing code need not look names up again. Build needs a current OpenGL context and must
 * run before a location is read, because the GLint fields have no initial value. Each program goes
 * the same way: compile and link, look up the locations, then point any samplers at their texture
 * units if the program is valid. Lit and decal share one vertex stage; sky, blur and blit share
 * another.
 */
#include "platform/backend/shader_library.h"

#include <string>

#include "platform/backend/shader_sources.h"

namespace cw {

bool ShaderLibrary::Build() {
  using namespace shaders;
  const std::string common = kCommonFragment;
  // Sizes the shader's light arrays from the C++ constant, so the two cannot drift apart: 8 lights
  // give the line "#define MAX_LIGHTS 8". The define has to come ahead of the fragment body that
  // declares the arrays, and its newline ends the directive before the shared functions begin.
  const std::string litPrefix = "#define MAX_LIGHTS " + std::to_string(kMaxLights) + "\n" + common;
  bool ok = true;

  // The &= does not short-circuit, so later programs are still built after a failure and one run
  // logs every broken shader.
  ok &= lit.program.Build("lit", kLitVertex, kLitFragment, litPrefix);
  {
    auto& p = lit.program;
    lit.viewProjection = p.Location("uViewProjection");
    lit.shadowMatrix = p.Location("uShadowMatrix");
    lit.uvTransform = p.Location("uUvTransform");
    lit.shadowNormalOffset = p.Location("uShadowNormalOffset");
    lit.mode = p.Location("uMode");
    lit.color = p.Location("uColor");
    lit.hasOverlay = p.Location("uHasOverlay");
    lit.overlay = p.Location("uOverlay");
    lit.metallic = p.Location("uMetallic");
    lit.smoothness = p.Location("uSmoothness");
    lit.clearCoat = p.Location("uClearCoat");
    lit.emission = p.Location("uEmission");
    lit.alpha = p.Location("uAlpha");
    lit.cameraPosition = p.Location("uCameraPosition");
    lit.towardLight = p.Location("uTowardLight");
    lit.lightColor = p.Location("uLightColor");
    lit.ambientSky = p.Location("uAmbientSky");
    lit.ambientGround = p.Location("uAmbientGround");
    lit.skyZenith = p.Location("uSkyZenith");
    lit.skyHorizon = p.Location("uSkyHorizon");
    lit.skyGround = p.Location("uSkyGround");
    lit.fog = p.Location("uFog");
    lit.shadowMode = p.Location("uShadowMode");
    lit.shadowTexel = p.Location("uShadowTexel");
    lit.shadowStrength = p.Location("uShadowStrength");
    lit.shadowFade = p.Location("uShadowFade");
    lit.shadowDistance = p.Location("uShadowDistance");
    lit.lightCount = p.Location("uLightCount");
    lit.lightPositionRange = p.Location("uLightPositionRange");
    lit.lightColorKind = p.Location("uLightColorKind");
    lit.lightDirectionCone = p.Location("uLightDirectionCone");
    // Samplers start out on unit 0, and GL refuses to draw while a sampler2D and a sampler2DShadow
    // point at the same unit, so the shadow map needs its own.
    if (p.valid()) {
      p.SetSampler("uMainTex", kMainTextureUnit);
      p.SetSampler("uShadowMap", kShadowUnit);
    }
  }

  ok &= depth.program.Build("shadow depth", kDepthVertex, kDepthFragment);
  depth.lightProjection = depth.program.Location("uLightProjection");

  // Reuses the lit vertex stage, so surfaces land exactly where the lit pass put them. Both stages
  // declare uUvTransform, which is one uniform with one location after linking.
  ok &= decal.program.Build("projector", kLitVertex, kDecalFragment, common);
  {
    auto& p = decal.program;
    decal.viewProjection = p.Location("uViewProjection");
    decal.uvTransform = p.Location("uUvTransform");
    decal.projector = p.Location("uProjector");
    decal.projectorForward = p.Location("uProjectorForward");
    decal.hasTexture = p.Location("uHasTexture");
    decal.multiply = p.Location("uMultiply");
    decal.color = p.Location("uColor");
    decal.alpha = p.Location("uAlpha");
    decal.cameraPosition = p.Location("uCameraPosition");
    decal.fog = p.Location("uFog");
    if (p.valid()) p.SetSampler("uMainTex", kMainTextureUnit);
  }

  ok &= sky.program.Build("sky", kFullscreenVertex, kSkyFragment, common);
  {
    auto& p = sky.program;
    sky.right = p.Location("uRight");
    sky.up = p.Location("uUp");
    sky.forward = p.Location("uForward");
    sky.zenith = p.Location("uSkyZenith");
    sky.horizon = p.Location("uSkyHorizon");
    sky.ground = p.Location("uSkyGround");
    sky.towardSun = p.Location("uTowardSun");
    sky.sunColor = p.Location("uSunColor");
    sky.hasPanorama = p.Location("uHasPanorama");
    sky.panoramaTint = p.Location("uPanoramaTint");
    sky.rotation = p.Location("uRotation");
    sky.fog = p.Location("uFog");
    if (p.valid()) p.SetSampler("uPanorama", kMainTextureUnit);
  }

  ok &= blur.program.Build("blur", kFullscreenVertex, kBlurFragment);
  blur.step = blur.program.Location("uStep");
  if (blur.program.valid()) blur.program.SetSampler("uSource", kMainTextureUnit);

  ok &= blit.program.Build("blit", kFullscreenVertex, kBlitFragment);
  blit.sourceRect = blit.program.Location("uSourceRect");
  if (blit.program.valid()) blit.program.SetSampler("uSource", kMainTextureUnit);

  ok &= billboard.program.Build("billboard", kBillboardVertex, kBillboardFragment);
  {
    auto& p = billboard.program;
    billboard.viewProjection = p.Location("uViewProjection");
    billboard.right = p.Location("uRight");
    billboard.up = p.Location("uUp");
    billboard.screenSpace = p.Location("uScreenSpace");
    billboard.aspect = p.Location("uAspect");
    billboard.hasTexture = p.Location("uHasTexture");
    billboard.additive = p.Location("uAdditive");
    if (p.valid()) {
      p.SetSampler("uMainTex", kMainTextureUnit);
      // Read by the vertex stage to hide screen-space billboards, so it must stay bound alongside
      // the picture.
      p.SetSampler("uSceneDepth", kDepthUnit);
    }
  }
  // SetSampler leaves its program current; after this, callers must call Use before they set
  // uniforms.
  glUseProgram(0);
  return ok;
}

}  // namespace cw
