/*
 * Checks how a material becomes the values the renderer draws with. ClassifyShader picks the kind
 * of drawing from the shader's name and the render queue, and MaterialParams::From reads colours
 * and numbers by property name, with defaults for those that are not set. The tests work on
 * materials built in place and need no window or engine.
 */
#include "platform/backend/material_params.h"

#include <gtest/gtest.h>

#include "platform/render/material.h"

namespace cw {
namespace {

TEST(MaterialParamsTest, ShaderNamesPickHowAMaterialIsDrawn) {
  struct Case {
    const char* shader;
    int queue;
    ShaderKind kind;
  };
  // Name and queue both count. "Standard" turns Transparent when its queue goes from 2000 to 3000,
  // and "Transparent/Diffuse" is so by name even at 2000. "Particles/Additive" stays Additive at
  // 3000, so there the name wins over the queue.
  const Case cases[] = {
      {"Standard", 2000, ShaderKind::Lit},
      {"Car/Paint", 2000, ShaderKind::Lit},
      {"Unlit/Texture", 2000, ShaderKind::Unlit},
      {"Transparent/Diffuse", 2000, ShaderKind::Transparent},
      {"Standard", 3000, ShaderKind::Transparent},
      {"Particles/Additive", 3000, ShaderKind::Additive},
      {"Projector/Shadow", 2000, ShaderKind::Multiply},
      {"Projector/Multiply", 2000, ShaderKind::Multiply},
      {"Projector/Glow", 2000, ShaderKind::Additive},
      {"Skybox/Procedural", 1000, ShaderKind::Sky},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyShader(c.shader, c.queue), c.kind) << c.shader;
}

TEST(MaterialParamsTest, CarPaintPropertiesAreReadByTheirNames) {
  Material paint("Paint", "Car/Paint");
  paint.SetColor({0.8f, 0.1f, 0.1f, 0.9f});
  paint.SetColor("_OverlayColor", {0, 0, 1, 0.5f});
  // The two gloss values are separate properties: 0.92 × 0.9 = 0.828 here and 0.9 for the
  // reflection. Each must come back as it was set, without one scaling the other.
  paint.SetFloat("_Glossiness", 0.92f * 0.9f);
  paint.SetFloat("_ReflectionGlossiness", 0.9f);
  paint.SetFloat("_Metallic", 0.7f);
  paint.SetFloat("_Intensity", 2);
  paint.SetFloat("_Alpha", 0.1f);
  paint.SetMainTextureOffset({-0.5f, 0});
  MaterialParams p = MaterialParams::From(paint);
  EXPECT_EQ(p.color, (Color{0.8f, 0.1f, 0.1f, 0.9f}));
  EXPECT_TRUE(p.hasOverlay);
  EXPECT_EQ(p.overlayColor, (Color{0, 0, 1, 0.5f}));
  EXPECT_FLOAT_EQ(p.glossiness, 0.92f * 0.9f);
  EXPECT_FLOAT_EQ(p.reflectionGlossiness, 0.9f);
  EXPECT_FLOAT_EQ(p.metallic, 0.7f);
  EXPECT_FLOAT_EQ(p.intensity, 2);
  EXPECT_EQ(p.emissionColor, p.color);  // without "_EmissionColor" the main colour glows
  EXPECT_FLOAT_EQ(p.alpha, 0.1f);
  EXPECT_EQ(p.textureOffset, (Vec2{-0.5f, 0}));
  EXPECT_TRUE(p.blended() || p.alpha < 1);
}

// A missing property must read as "effect off". For the reflection gloss that is a negative
// number, since 0 could be a real setting.
TEST(MaterialParamsTest, AMaterialWithoutThemKeepsPlainDefaults) {
  MaterialParams p = MaterialParams::From(Material("Ground"));
  EXPECT_EQ(p.kind, ShaderKind::Lit);
  EXPECT_FALSE(p.hasOverlay);
  EXPECT_EQ(p.mainTexture, nullptr);
  EXPECT_FLOAT_EQ(p.metallic, 0);
  EXPECT_LT(p.reflectionGlossiness, 0);  // no clear coat
  EXPECT_FLOAT_EQ(p.intensity, 0);
  EXPECT_FLOAT_EQ(p.alpha, 1);
}

}  // namespace
}  // namespace cw
