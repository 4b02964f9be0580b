// A mesh's internal-edge entries are made a triangle at a time, when something touches it: each
// must be what Bullet's whole-mesh pass makes, and touching must make only what is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <random>

#include "physics_fixture.h"
#include "platform/physics/detail/baked_mesh.h"

namespace cw {
namespace {

using physics_detail::BakedMesh;

struct MeshCase {
  const char* name;
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
};

// A rolling grid: every inner edge shared by two triangles, triangle 0 a neighbour of others.
MeshCase Grid() {
  MeshCase m{"rolling grid", {}, {}};
  const int n = 12;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x)
      m.vertices.push_back({float(x), 0.4f * std::sin(x * 0.7f) + 0.3f * std::cos(z * 1.1f), float(z)});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
  return m;
}

// What meets at edges in a hand-made world: a ridge folded both ways, an edge three triangles
// share (the one met last in the tree's order wins), a duplicate, a degenerate triangle, and
// split vertices that meet within Bullet's threshold (shared) or just beyond it (not).
MeshCase Awkward() {
  return {"awkward",
          {{0, 0, 0},
           {2, 0, 0},
           {1, 1, 1},
           {1, -1, 1},  // 0-3: ridge and valley on the edge 0-1
           {1, 0, -1},
           {3, 0, 0},
           {2, 0, 0},
           {3, 0, 0},  // 4: a third on edge 0-1; 5-7: a degenerate
           {2, 0.00001f, 0},
           {4, 1, -1},
           {2, 0.001f, 0},  // 8: 1 within the threshold; 10: beyond it
           {4, 0.5f, 1}},
          {0, 1, 2, 1, 0, 3, 0, 4, 1, 1, 0, 3, 5, 6, 7, 8, 5, 9, 10, 11, 5, 2, 1, 5}};
}

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

// Bullet's own whole-mesh pass over the same arrays, as the mesh's tree is built.
struct WholePass {
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
  btTriangleInfoMap map;
  explicit WholePass(const CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = mesh.triangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices().data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices().data());
    part.m_vertexStride = sizeof(Vec3);
    triangles.addIndexedMesh(part, PHY_INTEGER);
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    btGenerateInternalEdgeInfo(shape.get(), &map);
  }
  ~WholePass() { shape->setTriangleInfoMap(nullptr); }
};

TEST(MeshEdges, EachTriangleGetsWhatTheWholeMeshPassGivesIt) {
  for (const MeshCase& c : {Grid(), Awkward()}) {
    SCOPED_TRACE(c.name);
    CollisionMesh mesh(c.name, c.vertices, c.indices);
    WholePass whole(mesh);
    BakedMesh& baked = *mesh.Baked();
    EXPECT_EQ(baked.edges->size(), 0) << "nothing made before a touch";
    // In a scrambled order, some twice: what one entry holds must not depend on the others.
    std::vector<int> order(mesh.triangleCount());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    order.insert(order.end(), order.begin(), order.begin() + order.size() / 3);
    for (int t : order) baked.Connect(t);
    baked.Connect(-1);
    baked.Connect(mesh.triangleCount());  // out of range: ignored

    ASSERT_GT(whole.map.size(), 0);
    EXPECT_EQ(baked.edges->size(), whole.map.size());
    for (int t = 0; t < mesh.triangleCount(); ++t) {
      const btTriangleInfo* want = whole.map.find(t);
      const btTriangleInfo* got = baked.edges->find(t);
      ASSERT_EQ(got != nullptr, want != nullptr) << "triangle " << t;
      if (!want) continue;
      EXPECT_EQ(got->m_flags, want->m_flags) << "triangle " << t;
      EXPECT_EQ(Bits(got->m_edgeV0V1Angle), Bits(want->m_edgeV0V1Angle)) << "triangle " << t;
      EXPECT_EQ(Bits(got->m_edgeV1V2Angle), Bits(want->m_edgeV1V2Angle)) << "triangle " << t;
      EXPECT_EQ(Bits(got->m_edgeV2V0Angle), Bits(want->m_edgeV2V0Angle)) << "triangle " << t;
    }
  }
}

class MeshEdgesInAWorld : public testing::PhysicsFixture {
 protected:
  // A box dropped spinning onto a 40 m grid of 1 m cells, sliding over its inner edges.
  std::vector<Vec3> SlideBox(const std::shared_ptr<CollisionMesh>& ground) {
    Rigidbody* body = nullptr;
    LoadScene([&](Scene& s) {
      s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = ground;
      body = Box(s, "Box", {-15, 0.6f, -15}, {1, 1, 1}, 20)->GetComponent<Rigidbody>();
    });
    Steps(1);
    body->SetVelocity({9, 0, 6});
    body->SetAngularVelocity({0, 3, 0});
    std::vector<Vec3> track;
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      track.push_back(body->position());
    }
    return track;
  }
};

TEST_F(MeshEdgesInAWorld, TouchingMakesOnlyTheTouchedTrianglesAndTheSlideIsTheSameAsWithEverythingMade) {
  auto lazy = FlatMesh(40, 40);
  std::vector<Vec3> touched = SlideBox(lazy);
  const BakedMesh& baked = *lazy->Baked();
  const auto made = std::count(baked.connected.begin(), baked.connected.end(), true);
  EXPECT_GT(made, 10) << "the box slid over many triangles";
  EXPECT_LT(made, lazy->triangleCount() / 4) << "but not over most of the ground";
  EXPECT_GT(touched.back().x, touched.front().x + 5);  // it did slide

  auto eager = FlatMesh(40, 40);
  for (int t = 0; t < eager->triangleCount(); ++t) eager->Baked()->Connect(t);
  std::vector<Vec3> everything = SlideBox(eager);
  ASSERT_EQ(touched.size(), everything.size());
  for (size_t i = 0; i < touched.size(); ++i) ASSERT_EQ(touched[i], everything[i]) << "step " << i;
}

}  // namespace
}  // namespace cw
