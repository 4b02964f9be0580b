#pragma once
// Private to the physics module: a CollisionMesh's triangle tree, shared by every collider using it.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace cw::physics_detail {

struct BakedMesh {
  ~BakedMesh();
  std::unique_ptr<btTriangleIndexVertexArray> triangles;  // refers to the mesh's own arrays
  std::unique_ptr<btBvhTriangleMeshShape> shape;          // its user pointer is this BakedMesh
  // Which triangle edges are inside the surface, so bodies sliding over them are not kicked.
  // Filled a triangle at a time, when something first touches it (most of a world is never
  // touched), with exactly what Bullet's whole-mesh pass would have put there.
  std::unique_ptr<btTriangleInfoMap> edges;
  std::vector<bool> connected;  // per triangle: its entry in `edges` is made (or it has none)

  // Makes triangle `index`'s entry in `edges` if not made yet. Runs on the thread that steps the
  // worlds using this mesh.
  void Connect(int index);
};

// Smooths contact normals at internal mesh edges; Bullet calls it for objects flagged with
// CF_CUSTOM_MATERIAL_CALLBACK (our static meshes). Installed once for the process.
void InstallMeshContactSmoothing();

}  // namespace cw::physics_detail
