#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cw {

class GameObject;

// Render layers 0..31 (GameObject::layer) and masks of them, for camera culling and projector
// ignore lists. Layers 0-7 carry the usual built-in names; content names the rest at start-up.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kEverything = 0xffffffffu;
  static constexpr uint32_t kNothing = 0;

  uint32_t value = kEverything;

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }
  static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
  static uint32_t GetMask(std::initializer_list<std::string_view> layerNames);

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Content's own layers (a project setting, fixed for the run).
  static void SetLayerName(int layer, std::string name);
};

// Moves an object and all its descendants to `layer` (car parts go to their own layer so the
// blob shadow projector can skip them).
void SetLayerRecursively(GameObject& object, int layer);

}  // namespace cw
