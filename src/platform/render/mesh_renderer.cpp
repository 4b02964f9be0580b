/*
 * Reads the mesh through the object's MeshFilter on each call and caches nothing, so a swapped
 * mesh counts at once.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"

namespace cw {

const Mesh* MeshRenderer::mesh() const {
  auto* filter = gameObject().GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  Mat4 world = transform().localToWorldMatrix();
  // Without a mesh, the bounds collapse to the object's position.
  if (!m) return {world.MultiplyPoint({}), {}};
  return TransformBounds(m->bounds(), world);
}

int MeshRenderer::triangleCount() const {
  const Mesh* m = mesh();
  return m ? m->triangleCount() : 0;
}

}  // namespace cw
