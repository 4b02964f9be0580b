#pragma once
#include <memory>
#include <string_view>

#include "platform/core/math.h"

namespace cw {

class Material;
class Texture;

// How a material's shader name is drawn. Names are matched by the words in them, so content may
// write "Car/Paint", "Unlit/Texture", "Particles/Additive", "Projector/Shadow" and the like.
enum class ShaderKind {
  Lit,          // physically based: the default ("Standard", "Car/...")
  Unlit,        // colour × texture, no light ("Unlit")
  Transparent,  // lit and alpha blended ("Transparent", "Fade", or a render queue of 3000 and up)
  Additive,     // added to the picture, unlit ("Additive", "Glow")
  Multiply,     // darkens what is under it ("Multiply", "Shadow"): blob-shadow projectors
  Sky,          // a sky material ("Skybox")
};
ShaderKind ClassifyShader(std::string_view shaderName, int renderQueue);

// The properties the window's shaders read, taken from the material's named values once a frame.
// Missing properties keep these defaults (and log nothing: a plain ground has no "_Metallic").
struct MaterialParams {
  ShaderKind kind = ShaderKind::Lit;
  Color color = Color::White();                           // "_Color" (alpha: opacity of see-through shaders, tint)
  const std::shared_ptr<Texture>* mainTexture = nullptr;  // "_MainTex"
  Vec2 textureOffset, textureScale{1, 1};
  bool hasOverlay = false;
  Color overlayColor = Color::White();   // "_OverlayColor": the vinyl's tint over the paint
  float glossiness = 0.5f;               // "_Glossiness": smoothness of the base coat
  float reflectionGlossiness = -1;       // "_ReflectionGlossiness": clear coat; < 0 for none
  float metallic = 0;                    // "_Metallic"
  float intensity = 0;                   // "_Intensity": emission strength
  Color emissionColor = Color::White();  // "_EmissionColor", else the main colour
  float alpha = 1;                       // "_Alpha": overall opacity (the projected blob shadow)
  int renderQueue = 2000;

  static MaterialParams From(const Material& material);
  bool blended() const { return kind != ShaderKind::Lit && kind != ShaderKind::Unlit; }
};

}  // namespace cw
