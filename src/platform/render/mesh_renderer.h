#pragma once
#include <string_view>

#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace cw {

// Draws the MeshFilter's mesh of its object, sub-mesh i with sharedMaterials[i] (the last
// material repeats for extra sub-meshes).
class MeshRenderer : public RendererBehaviour<MeshRenderer> {
 public:
  static constexpr std::string_view kTypeName = "MeshRenderer";

  // The filter's mesh, or null.
  const Mesh* mesh() const;
  Bounds bounds() const override;
  int triangleCount() const;
};

}  // namespace cw
