// Mesh booleans: the volume left, the faces kept apart by sub-mesh, closed results.
#include "platform/render/csg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace cw {
namespace {

// The enclosed volume (divergence theorem); the sign of the winding drops out.
float Volume(const Mesh& mesh) {
  double v = 0;
  const auto& p = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) v += Dot(p[idx[i]], Cross(p[idx[i + 1]], p[idx[i + 2]]));
  return static_cast<float>(std::abs(v) / 6.0);
}

struct CsgCase {
  const char* name;
  Vec3 brushCenter;
  Vec3 brushSize;
  float subtracted, united, intersected;
};

TEST(Csg, BoxesCombineToTheExpectedVolumes) {
  const CsgCase cases[] = {
      {"corner overlap", {1, 1, 1}, {1, 1, 1}, 8 - 0.125f, 8 + 1 - 0.125f, 0.125f},
      {"apart", {5, 0, 0}, {1, 1, 1}, 8, 9, 0},
      {"through the middle", {0, 0, 0}, {1, 1, 4}, 8 - 2, 8 + 2, 2},
      {"sharing a face", {1.5f, 0, 0}, {1, 2, 2}, 8, 12, 0},
  };
  auto target = BuildBox({2, 2, 2});
  for (const CsgCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto brush = BuildBox(c.brushSize, c.brushCenter);
    EXPECT_NEAR(Volume(*Csg::Subtract(*target, *brush)), c.subtracted, 1e-3f);
    EXPECT_NEAR(Volume(*Csg::Union(*target, *brush)), c.united, 1e-3f);
    EXPECT_NEAR(Volume(*Csg::Intersect(*target, *brush)), c.intersected, 1e-3f);
  }
}

TEST(Csg, ASubtractionKeepsTheTargetsSubMeshesAndPutsTheCutFacesAfterThem) {
  auto target = BuildBox({2, 2, 2});
  auto brush = BuildBox({1, 1, 1}, {1, 1, 1});
  auto result = Csg::Subtract(*target, *brush);
  ASSERT_EQ(result->subMeshCount(), target->subMeshCount() + brush->subMeshCount());
  int brushTris = 0;
  for (int s = target->subMeshCount(); s < result->subMeshCount(); ++s)
    brushTris += static_cast<int>(result->GetTriangles(s).size() / 3);
  EXPECT_GT(brushTris, 0);  // the pocket's three inner faces
  EXPECT_GT(result->GetTriangles(0).size(), 0u);
  // The pocket reaches in to the brush's inner corner.
  EXPECT_NEAR(result->bounds().max().x, 1, 1e-4f);
}

TEST(Csg, ABoxMinusASphereLosesTheSpheresShareAndStaysInsideTheBox) {
  auto target = BuildBox({2, 2, 2});
  auto sphere = BuildSphere(0.8f, 16, 12);
  sphere = Csg::Transformed(*sphere, Mat4::TRS({1, 0, 0}, Quat::Identity(), {1, 1, 1}));
  float half = Volume(*sphere) / 2;  // half the sphere lies inside the box
  auto result = Csg::Subtract(*target, *sphere);
  EXPECT_NEAR(Volume(*result), 8 - half, 0.02f);
  EXPECT_LE(result->bounds().max().x, 1 + 1e-4f);
}

}  // namespace
}  // namespace cw
