/*
 * Replaces a renderer's first material, adding that slot when the list is empty.
 */
#include "platform/render/renderer.h"

namespace cw {

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(m));
  else
    sharedMaterials[0] = std::move(m);
}

}  // namespace cw
