/*
 * Keeps one table of 32 layer names for the whole process and converts between names, indices and
 * bit masks through it. A rename shows in later lookups, but masks built earlier keep their bits.
 */
#include "platform/render/layer_mask.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace cw {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                                  "",        "Water",         "UI"};
  return names;
}
}  // namespace

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  // An unknown name gives -1, which Bit maps to 0, so it adds nothing: "UI" plus an unknown name
  // yields 1 << 5 = 32.
  for (std::string_view n : layerNames) mask |= Bit(NameToLayer(n));
  return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Slots past the listed names start empty, so an empty query would otherwise match an unnamed
  // layer.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    LogError("layer {} does not exist (0..31)", layer);
    return;
  }
  Names()[layer] = std::move(name);
}

void SetLayerRecursively(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (auto& child : object.children()) SetLayerRecursively(*child, layer);
}

}  // namespace cw
