#pragma once
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace cw {

// Names the mesh a renderer on the same object draws. The mesh is shared, like materials.
class MeshFilter : public Behaviour<MeshFilter> {
 public:
  static constexpr std::string_view kTypeName = "MeshFilter";
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh(std::move(mesh)) {}

  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace cw
