/*
 * Checks triangle meshes as they are constructed and builds their Bullet collision trees on
 * demand. The constructor settles once whether the arrays form triangles, Baked() builds the tree
 * and caches it, and BakeAll() runs Baked() over many meshes on a few threads. Bullet gets raw
 * pointers into the mesh's own arrays, so a tree is usable only while its mesh lives.
 */
#include "platform/physics/collision_mesh.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/core/log.h"
#include "platform/physics/detail/baked_mesh.h"

namespace cw {

CollisionMesh::CollisionMesh(std::string name, std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : Asset(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // With 4 vertices the highest index that passes is 3; 7 indices fail on the remainder.
  valid_ = !indices_.empty() && indices_.size() % 3 == 0;
  for (uint32_t i : indices_) valid_ = valid_ && i < vertices_.size();
  if (!valid_)
    LogError("collision mesh \"{}\": {} indices over {} vertices do not form triangles; it will collide with nothing",
             this->name(), indices_.size(), vertices_.size());
}

CollisionMesh::~CollisionMesh() = default;

const std::shared_ptr<physics_detail::BakedMesh>& CollisionMesh::Baked() const {
  // An invalid mesh returns a null pointer on each call, so callers have to allow for it.
  if (baked_ || !valid_) return baked_;
  auto baked = std::make_shared<physics_detail::BakedMesh>();
  btIndexedMesh part;
  part.m_numTriangles = triangleCount();
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(vertices_.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
  part.m_vertexStride = sizeof(Vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  baked->triangles = std::make_unique<btTriangleIndexVertexArray>();
  baked->triangles->addIndexedMesh(part, PHY_INTEGER);
  // This constructor builds the tree at once, so the triangle array has to be filled before it.
  baked->shape = std::make_unique<btBvhTriangleMeshShape>(baked->triangles.get(), true);
  baked->shape->setUserPointer(baked.get());
  // Bullet reads the edges from the shape; they are made as triangles are touched.
  baked->edges = std::make_unique<btTriangleInfoMap>();
  baked->shape->setTriangleInfoMap(baked->edges.get());
  baked->connected.assign(static_cast<size_t>(triangleCount()), false);
  baked_ = std::move(baked);
  return baked_;
}

void CollisionMesh::BakeAll(std::vector<const CollisionMesh*> meshes) {
  std::erase_if(meshes, [](const CollisionMesh* m) { return !m || m->IsBaked() || !m->IsValid(); });
  // Duplicates must go before threads start: two workers on one mesh would both write its baked_
  // without a lock.
  std::sort(meshes.begin(), meshes.end());
  meshes.erase(std::unique(meshes.begin(), meshes.end()), meshes.end());
  // Largest first, so the last one to finish is a small one.
  std::sort(meshes.begin(), meshes.end(),
            [](const CollisionMesh* a, const CollisionMesh* b) { return a->triangleCount() > b->triangleCount(); });
  long triangles = 0;
  for (const CollisionMesh* m : meshes) triangles += m->triangleCount();
  // A thread costs some tens of microseconds: below this much work one thread is as quick.
  constexpr long kTrianglesPerWorker = 20000;
  unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  // 50,000 triangles in 10 meshes on 8 hardware threads give min(10, 2, 4) = 2 workers. Below
  // 20,000 the result is 0 and the calling thread does it all.
  auto workers = static_cast<unsigned>(std::min<long>(
      {static_cast<long>(meshes.size()), triangles / kTrianglesPerWorker, static_cast<long>(std::min(hardware, 4u))}));
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < meshes.size(); i = next++) meshes[i]->Baked();
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

}  // namespace cw
