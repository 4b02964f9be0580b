#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/resources/asset.h"

namespace cw {

// A shader name plus named colour, float and texture properties. Materials are shared: every
// renderer holding one sees each edit at once, and nothing copies a material behind the caller's
// back. Setting a property that does not exist yet adds it. Property names follow the car
// shader's: "_Color" (main colour, its alpha used for tint), "_MainTex" (main texture),
// "_OverlayColor", "_Glossiness", "_ReflectionGlossiness", "_Metallic", "_Intensity", "_Alpha".
class Material : public Asset {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  explicit Material(std::string name = {}, std::string shader = "Standard");

  std::string shader;
  // Lower draws first; transparent shaders use 3000 and up.
  int renderQueue = 2000;

  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color c) { SetColor(kMainColor, c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTexture, std::move(t)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void SetMainTextureOffset(Vec2 offset) { SetTextureOffset(kMainTexture, offset); }

  bool HasProperty(std::string_view name) const;
  // A property that was never set reads as zero (no texture), logged once per material and name.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color c);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);

  // The only way to get a separate copy: an explicit duplicate under a new name.
  std::shared_ptr<Material> Duplicate(std::string name) const;

  // For the backend: every property, in the order first set.
  template <typename T>
  struct Property {
    std::string name;
    T value;
  };
  struct TextureSlot {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 offset;
    Vec2 scale{1, 1};
  };
  const std::vector<Property<Color>>& colors() const { return colors_; }
  const std::vector<Property<float>>& floats() const { return floats_; }
  const std::vector<TextureSlot>& textures() const { return textures_; }

 private:
  Material(const Material&) = default;
  void ReportMissing(std::string_view property) const;
  TextureSlot* FindSlot(std::string_view name);
  const TextureSlot* FindSlot(std::string_view name) const;
  TextureSlot& Slot(std::string_view name);

  std::vector<Property<Color>> colors_;
  std::vector<Property<float>> floats_;
  std::vector<TextureSlot> textures_;
};

}  // namespace cw
