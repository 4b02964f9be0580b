#include "platform/physics/detail/baked_mesh.h"

namespace cw::physics_detail {

BakedMesh::~BakedMesh() {
  if (shape) shape->setTriangleInfoMap(nullptr);
}

namespace {
// Bullet's key for a triangle in a btTriangleInfoMap.
int EdgeKey(int part, int index) { return (part << (31 - MAX_NUM_PARTS_IN_BITS)) | index; }

// Bullet's whole-mesh pass (btGenerateInternalEdgeInfo) makes each triangle's entry from that
// triangle alone and the triangles its bounds overlap, in the tree's order. Run on a mesh of one
// triangle (triangle `index`, as triangle 0) whose neighbours come from the real tree, it makes the
// same entry. The pass skips the neighbour with the triangle's own number, so the real tree's
// numbers `index` and 0 are swapped on the way.
class OneTriangleShape : public btBvhTriangleMeshShape {
 public:
  OneTriangleShape(btStridingMeshInterface* one, const btBvhTriangleMeshShape& real, int index)
      : btBvhTriangleMeshShape(one, true, false), real_(real), index_(index) {}

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override {
    struct Renumber : btTriangleCallback {
      btTriangleCallback* to;
      int index;
      void processTriangle(btVector3* triangle, int part, int i) override {
        to->processTriangle(triangle, part, i == index ? 0 : i == 0 ? index : i);
      }
    } renumber;
    renumber.to = callback;
    renumber.index = index_;
    real_.processAllTriangles(&renumber, aabbMin, aabbMax);
  }

 private:
  const btBvhTriangleMeshShape& real_;
  int index_;
};
}  // namespace

void BakedMesh::Connect(int index) {
  if (index < 0 || static_cast<size_t>(index) >= connected.size() || connected[index]) return;
  connected[index] = true;
  const btIndexedMesh& all = triangles->getIndexedMeshArray()[0];
  btIndexedMesh part = all;
  part.m_numTriangles = 1;
  part.m_triangleIndexBase = all.m_triangleIndexBase + static_cast<ptrdiff_t>(index) * all.m_triangleIndexStride;
  btTriangleIndexVertexArray one;
  one.addIndexedMesh(part, all.m_indexType);
  OneTriangleShape shape1(&one, *shape, index);
  btTriangleInfoMap found;
  btGenerateInternalEdgeInfo(&shape1, &found);
  shape1.setTriangleInfoMap(nullptr);
  if (const btTriangleInfo* info = found.find(EdgeKey(0, 0))) edges->insert(EdgeKey(0, index), *info);
}

namespace {
// The mesh triangle a contact touches gets its edges before Bullet reads them.
void ConnectTouched(const btCollisionObjectWrapper* w, int index) {
  if (w->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
  const btCollisionShape* top = w->getCollisionObject()->getCollisionShape();
  if (top->getShapeType() != SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) return;
  const btBvhTriangleMeshShape* mesh = static_cast<const btScaledBvhTriangleMeshShape*>(top)->getChildShape();
  if (auto* baked = static_cast<BakedMesh*>(mesh->getUserPointer())) baked->Connect(index);
}

bool SmoothMeshContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                       const btCollisionObjectWrapper* w1, int part1, int index1) {
  // Only the side that is a mesh triangle is adjusted; the utility ignores the other.
  ConnectTouched(w1, index1);
  btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
  ConnectTouched(w0, index0);
  btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
  return false;
}
}  // namespace

void InstallMeshContactSmoothing() { gContactAddedCallback = SmoothMeshContact; }

}  // namespace cw::physics_detail
