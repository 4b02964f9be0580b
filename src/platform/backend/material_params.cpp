/*
 * Translates a material's named colours, floats and textures into the fixed set of values used for
 * drawing. From first picks the shader kind, then overwrites the defaults with each property it
 * recognises and ignores the rest.
 */
#include "platform/backend/material_params.h"

#include <algorithm>

#include "platform/render/material.h"

namespace cw {

namespace {
bool Has(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }
}  // namespace

// The first match wins and case matters, so order decides mixed names: "Unlit/Transparent" is
// Transparent, and "Unlit/Texture" at queue 3000 is too.
ShaderKind ClassifyShader(std::string_view name, int renderQueue) {
  if (Has(name, "Skybox") || Has(name, "Sky/")) return ShaderKind::Sky;
  if (Has(name, "Multiply") || Has(name, "Shadow")) return ShaderKind::Multiply;
  if (Has(name, "Additive") || Has(name, "Glow")) return ShaderKind::Additive;
  if (Has(name, "Transparent") || Has(name, "Fade") || renderQueue >= 3000) return ShaderKind::Transparent;
  if (Has(name, "Unlit")) return ShaderKind::Unlit;
  return ShaderKind::Lit;
}

MaterialParams MaterialParams::From(const Material& m) {
  MaterialParams p;
  p.renderQueue = m.renderQueue;
  p.kind = ClassifyShader(m.shader, m.renderQueue);
  bool hasEmissionColor = false;
  for (auto& c : m.colors()) {
    if (c.name == Material::kMainColor) {
      p.color = c.value;
    } else if (c.name == "_OverlayColor") {
      p.hasOverlay = true;
      p.overlayColor = c.value;
    } else if (c.name == "_EmissionColor") {
      p.emissionColor = c.value;
      hasEmissionColor = true;
    }
  }
  // Waits until every colour is read, so the main colour may come after other entries in the list.
  if (!hasEmissionColor) p.emissionColor = p.color;
  // A stored reflection glossiness of -1 clamps to 0; only a missing property keeps the negative
  // default.
  for (auto& f : m.floats()) {
    if (f.name == "_Glossiness")
      p.glossiness = Clamp01(f.value);
    else if (f.name == "_ReflectionGlossiness")
      p.reflectionGlossiness = Clamp01(f.value);
    else if (f.name == "_Metallic")
      p.metallic = Clamp01(f.value);
    else if (f.name == "_Intensity")
      p.intensity = std::max(0.0f, f.value);
    else if (f.name == "_Alpha")
      p.alpha = Clamp01(f.value);
  }
  for (auto& t : m.textures()) {
    if (t.name == Material::kMainTexture) {
      // Keeps the address of the material's handle without sharing ownership, so it must not
      // outlive that entry. A null texture still passes on its offset and scale.
      if (t.texture) p.mainTexture = &t.texture;
      p.textureOffset = t.offset;
      p.textureScale = t.scale;
    }
  }
  return p;
}

}  // namespace cw
