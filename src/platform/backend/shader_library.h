#pragma once
#include "platform/backend/shader_program.h"

namespace cw {

// The window's programs with their uniform locations looked up once.
class ShaderLibrary {
 public:
  static constexpr int kMaxLights = 8;

  // False when any program failed (each failure is logged with the driver's message).
  bool Build();

  struct Lit {
    ShaderProgram program;
    GLint viewProjection, shadowMatrix, uvTransform, shadowNormalOffset;
    GLint mode, color, hasOverlay, overlay, metallic, smoothness, clearCoat, emission, alpha;
    GLint cameraPosition, towardLight, lightColor, ambientSky, ambientGround, skyZenith, skyHorizon, skyGround, fog;
    GLint shadowMode, shadowTexel, shadowStrength, shadowFade, shadowDistance;
    GLint lightCount, lightPositionRange, lightColorKind, lightDirectionCone;
  } lit;
  struct Depth {
    ShaderProgram program;
    GLint lightProjection;
  } depth;
  struct Decal {
    ShaderProgram program;
    GLint viewProjection, uvTransform;
    GLint projector, projectorForward, hasTexture, multiply, color, alpha, cameraPosition, fog;
  } decal;
  struct Sky {
    ShaderProgram program;
    GLint right, up, forward, zenith, horizon, ground, towardSun, sunColor, hasPanorama, panoramaTint, rotation, fog;
  } sky;
  struct Blur {
    ShaderProgram program;
    GLint step;
  } blur;
  struct Blit {
    ShaderProgram program;
    GLint sourceRect;
  } blit;
  struct Billboard {
    ShaderProgram program;
    GLint viewProjection, right, up, screenSpace, aspect, hasTexture, additive;
  } billboard;

  // Texture units the programs sample from.
  static constexpr int kMainTextureUnit = 0;
  static constexpr int kShadowUnit = 1;
  static constexpr int kDepthUnit = 2;
};

}  // namespace cw
