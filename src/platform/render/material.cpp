/*
 * Stores material properties in three vectors, for colours, floats and texture slots, each
 * searched by name from the front. Setters change the entry they find or append a new one, which
 * keeps entries in the order they were first set. Reading an unknown colour, float or texture goes
 * through ReportMissing, while an unknown offset or scale quietly falls back to (0, 0) or (1, 1).
 * Texture setters share Slot, which creates what it cannot find.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace cw {

namespace {
template <typename T>
auto Find(std::vector<Material::Property<T>>& v, std::string_view name) {
  return std::find_if(v.begin(), v.end(), [&](auto& p) { return p.name == name; });
}
template <typename T>
auto Find(const std::vector<Material::Property<T>>& v, std::string_view name) {
  return std::find_if(v.begin(), v.end(), [&](auto& p) { return p.name == name; });
}
}  // namespace

Material::Material(std::string name, std::string shaderName) : Asset(std::move(name)), shader(std::move(shaderName)) {
  // Both main properties exist from the start, so reading them on a new material logs nothing; a
  // null texture still counts as a present property.
  colors_.push_back({std::string(kMainColor), Color::White()});
  textures_.push_back({std::string(kMainTexture), nullptr, {}, {1, 1}});
}

void Material::ReportMissing(std::string_view property) const {
  // The key joins the material's name and the property, so two materials of the same name share
  // one warning for it.
  LogOnce(LogLevel::Warning, fmt::format("material {} {}", name(), property), "material {} has no property {}", name(),
          property);
}

bool Material::HasProperty(std::string_view name) const {
  return Find(colors_, name) != colors_.end() || Find(floats_, name) != floats_.end() || FindSlot(name) != nullptr;
}

Color Material::GetColor(std::string_view name) const {
  auto it = Find(colors_, name);
  if (it != colors_.end()) return it->value;
  ReportMissing(name);
  return Color::Clear();
}

void Material::SetColor(std::string_view name, Color c) {
  auto it = Find(colors_, name);
  if (it != colors_.end())
    it->value = c;
  else
    colors_.push_back({std::string(name), c});
}

float Material::GetFloat(std::string_view name) const {
  auto it = Find(floats_, name);
  if (it != floats_.end()) return it->value;
  ReportMissing(name);
  return 0;
}

void Material::SetFloat(std::string_view name, float v) {
  auto it = Find(floats_, name);
  if (it != floats_.end())
    it->value = v;
  else
    floats_.push_back({std::string(name), v});
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
  auto it = std::find_if(textures_.begin(), textures_.end(), [&](auto& s) { return s.name == name; });
  return it == textures_.end() ? nullptr : &*it;
}

Material::TextureSlot* Material::FindSlot(std::string_view name) {
  // The slot belongs to this non-const material, so the const added for the shared search can be
  // dropped again.
  return const_cast<TextureSlot*>(std::as_const(*this).FindSlot(name));
}

// The reference points into textures_ and may dangle once another slot is added, so the setters
// write through it at once.
Material::TextureSlot& Material::Slot(std::string_view name) {
  if (TextureSlot* s = FindSlot(name)) return *s;
  textures_.push_back({std::string(name), nullptr, {}, {1, 1}});
  return textures_.back();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* s = FindSlot(name);
  if (!s) ReportMissing(name);
  return s ? s->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) { Slot(name).texture = std::move(t); }

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* s = FindSlot(name);
  return s ? s->offset : Vec2{};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Slot(name).offset = offset; }

Vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* s = FindSlot(name);
  return s ? s->scale : Vec2{1, 1};
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) { Slot(name).scale = scale; }

std::shared_ptr<Material> Material::Duplicate(std::string newName) const {
  // make_shared cannot reach the private copy constructor. The copy has its own property lists but
  // points to the same textures.
  std::shared_ptr<Material> copy(new Material(*this));
  copy->SetName(std::move(newName));
  return copy;
}

}  // namespace cw
