// A render-only mesh lets its arrays go for the window and gets them back: counts, ranges and
// bounds stay meanwhile, edits are refused, and a mesh that is not render-only keeps its arrays.
#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace cw {
namespace {

TEST(MeshRelease, ARenderOnlyMeshKeepsItsShapeWithoutItsArraysAndGetsThemBack) {
  std::shared_ptr<Mesh> box = BuildBox({2, 1, 4});
  box->SetTriangles(box->GetTriangles(0), 1);  // a second sub-mesh, so ranges are checked too
  const Mesh original = *box;
  Mesh kept = original;
  EXPECT_FALSE(kept.ReleaseArrays());  // not render-only: the arrays stay
  EXPECT_EQ(kept.vertices().size(), original.vertices().size());

  box->MarkRenderOnly();
  ASSERT_TRUE(box->ReleaseArrays());
  EXPECT_FALSE(box->isReadable());
  EXPECT_FALSE(box->ReleaseArrays());
  EXPECT_TRUE(box->vertices().empty());
  EXPECT_TRUE(box->indices().empty());
  EXPECT_EQ(box->vertexCount(), original.vertexCount());
  EXPECT_EQ(box->triangleCount(), original.triangleCount());
  EXPECT_EQ(box->subMesh(1).start, original.subMesh(1).start);
  EXPECT_EQ(box->subMesh(1).count, original.subMesh(1).count);
  EXPECT_EQ(box->bounds().center, original.bounds().center);
  EXPECT_EQ(box->bounds().extents, original.bounds().extents);

  // Edits while the arrays are away would build on nothing.
  uint64_t revision = box->revision();
  box->SetVertices({{0, 0, 0}});
  box->Append({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}, {0, 1, 2});
  EXPECT_FALSE(box->SetTriangles({0, 1, 2}));
  box->RecalculateNormals();
  EXPECT_EQ(box->revision(), revision);
  EXPECT_EQ(box->vertexCount(), original.vertexCount());

  // Given back wrong, they are refused; given back as uploaded, the mesh is whole again.
  box->RestoreArrays({}, {}, {}, {});
  EXPECT_FALSE(box->isReadable());
  box->RestoreArrays(original.vertices(), original.normals(), original.uvs(), original.indices());
  ASSERT_TRUE(box->isReadable());
  EXPECT_EQ(box->vertices(), original.vertices());
  EXPECT_EQ(box->normals(), original.normals());
  EXPECT_EQ(box->uvs(), original.uvs());
  EXPECT_EQ(box->indices(), original.indices());
  EXPECT_EQ(box->GetTriangles(1), original.GetTriangles(1));
}

TEST(MeshRelease, NormalsAndUvsTheMeshDidNotHaveAreNotGivenBackToIt) {
  Mesh bare("bare");
  bare.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  bare.SetTriangles({0, 1, 2});
  bare.MarkRenderOnly();
  ASSERT_TRUE(bare.ReleaseArrays());
  // The window uploads made-up normals and zero uvs for such a mesh.
  bare.RestoreArrays({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector<Vec3>(3, {0, 0, -1}), std::vector<Vec2>(3),
                     {0, 1, 2});
  EXPECT_EQ(bare.vertices().size(), 3u);
  EXPECT_TRUE(bare.normals().empty());
  EXPECT_TRUE(bare.uvs().empty());
}

}  // namespace
}  // namespace cw
