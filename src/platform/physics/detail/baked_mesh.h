#pragma once
// Private to the physics module: a CollisionMesh's triangle tree, shared by every collider using it.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include <memory>

namespace cw::physics_detail {

struct BakedMesh {
  ~BakedMesh();
  std::unique_ptr<btTriangleIndexVertexArray> triangles;  // refers to the mesh's own arrays
  std::unique_ptr<btBvhTriangleMeshShape> shape;
  // Which triangle edges are inside the surface, so bodies sliding over them are not kicked.
  std::unique_ptr<btTriangleInfoMap> edges;
};

// Smooths contact normals at internal mesh edges; Bullet calls it for objects flagged with
// CF_CUSTOM_MATERIAL_CALLBACK (our static meshes). Installed once for the process.
void InstallMeshContactSmoothing();

}  // namespace cw::physics_detail
