// Procedural meshes: counts, bounds, and faces that point out of closed shapes.
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/polygon_triangulator.h"

namespace cw {
namespace {

// Volume by the divergence theorem: positive only if every face points outwards.
float SignedVolume(const Mesh& m) {
  // Each term is six times the signed volume of the tetrahedron between the origin and one
  // triangle. An inward face adds with the wrong sign, so it lowers the total. The sum is kept in
  // double to limit rounding over many triangles.
  double v = 0;
  const auto& p = m.vertices();
  for (size_t t = 0; t + 2 < m.indices().size(); t += 3)
    v += Dot(p[m.indices()[t]], Cross(p[m.indices()[t + 1]], p[m.indices()[t + 2]]));
  return static_cast<float>(v / 6);
}

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Every stored normal agrees with its triangle's winding (within a smooth shape's spread).
void ExpectNormalsFollowWinding(const Mesh& m, float minDot) {
  // This guards the normals lookup by vertex index below. A failed ASSERT leaves only this helper;
  // the calling test goes on.
  ASSERT_EQ(m.normals().size(), m.vertices().size());
  for (size_t t = 0; t + 2 < m.indices().size(); t += 3) {
    uint32_t a = m.indices()[t], b = m.indices()[t + 1], c = m.indices()[t + 2];
    Vec3 face = Cross(m.vertices()[b] - m.vertices()[a], m.vertices()[c] - m.vertices()[a]);
    // The cross product's length is twice the triangle's area. A nearly flat triangle has no
    // dependable direction to compare with, so it is skipped.
    if (face.Length() < 1e-7f) continue;
    for (uint32_t v : {a, b, c}) {
      EXPECT_NEAR(m.normals()[v].Length(), 1, 1e-3f);
      EXPECT_GT(Dot(face.Normalized(), m.normals()[v]), minDot) << m.name() << " triangle " << t / 3;
    }
  }
}

// One shape and what it must measure. The volume must be above zero, since the allowed error is a
// share of it. A normalSpread near 1 demands flat shading; shapes with smoothed corners need a
// lower one.
struct ClosedCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> build;
  int vertices;
  int triangles;
  float volume;
  Vec3 size;
  float normalSpread;  // min dot between a face and its vertex normals
};

class ClosedShapes : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedShapes, CountsBoundsAndOutwardFaces) {
  const ClosedCase& c = GetParam();
  auto m = c.build();
  EXPECT_EQ(m->vertexCount(), c.vertices);
  EXPECT_EQ(m->triangleCount(), c.triangles);
  // Two percent leaves room for round shapes made of flat facets: a 32-sided cylinder encloses
  // about 0.6 percent less than the true one. The sign still has to be positive.
  EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * 0.02f);
  ExpectNear(m->bounds().size(), c.size, 1e-3f);
  EXPECT_EQ(m->uvs().size(), m->vertices().size());
  ExpectNormalsFollowWinding(*m, c.normalSpread);
}

// The points run counter-clockwise. The area is a 3 by 1 foot plus a 1 by 1 upright, so a depth of
// 0.5 gives the volume of 2 expected below.
const std::vector<Vec2> kLShape = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};  // area 4, not convex

// The counts are written as sums that show the layout. An extruded L has 6 sides with 4 vertices
// of their own plus two caps of 6, so 36 vertices, and 6 * 2 side triangles plus 4 for each cap,
// so 20. The sphere has 33 columns for 32 segments, and its 16 bands lose one triangle per segment
// at each pole: 32 * 2 * 16 - 2 * 32 = 32 * 2 * 15.
INSTANTIATE_TEST_SUITE_P(
    Builders, ClosedShapes,
    ::testing::Values(
        ClosedCase{"box",
                   [] {
                     return BuildBox({2, 1, 4});
                   },
                   24,
                   12,
                   8,
                   {2, 1, 4},
                   0.999f},
        ClosedCase{"cylinder",
                   [] { return BuildCylinder(0.5f, 2, 32); },
                   2 * 33 + 2 * 33,
                   32 * 4,
                   kPi * 0.25f * 2,
                   {1, 2, 1},
                   0.99f},
        ClosedCase{
            "sphere", [] { return BuildSphere(1, 32, 16); }, 33 * 17, 32 * 2 * 15, 4.0f / 3 * kPi, {2, 2, 2}, 0.98f},
        ClosedCase{"wedge",
                   [] {
                     // Two triangular ends and three quads with separate vertices give 2 * 3 + 3 *
                     // 4 = 18 vertices and 2 + 3 * 2 = 8 triangles. The volume is half that of the
                     // box of the same size.
                     return BuildWedge({2, 1, 4});
                   },
                   18,
                   8,
                   4,
                   {2, 1, 4},
                   0.999f},
        ClosedCase{"extruded L",
                   [] { return BuildExtrusion(kLShape, 0.5f); },
                   6 * 4 + 2 * 6,
                   6 * 2 + 2 * 4,
                   2,
                   {3, 2, 0.5f},
                   0.999f},
        ClosedCase{"extruded L, clockwise",
                   [] {
                     // The same outline walked backwards has the same expected values, so the
                     // builder must turn the faces outwards whichever way the points run.
                     return BuildExtrusion({kLShape.rbegin(), kLShape.rend()}, 0.5f);
                   },
                   6 * 4 + 2 * 6,
                   6 * 2 + 2 * 4,
                   2,
                   {3, 2, 0.5f},
                   0.999f},
        ClosedCase{"loft",
                   [] {
                     // The squares have sides 1, 2 and 1 at z -1, 0 and 1. Each half is a frustum
                     // of height 1 with volume (1 + 4 + 2) / 3, so both make 14 / 3, about 4.67.
                     // Neighbouring sides share corner vertices, hence the loose normal limit.
                     auto ring = [](float r) { return std::vector<Vec2>{{-r, -r}, {r, -r}, {r, r}, {-r, r}}; };
                     return BuildLoft({{-1, ring(0.5f)}, {0, ring(1)}, {1, ring(0.5f)}});
                   },
                   3 * 5 + 2 * 4,
                   2 * 4 * 2 + 2 * 2,
                   1.0f * 1 / 3 * (1 + 4 + 2) * 2,
                   {2, 2, 2},
                   0.3f},
        ClosedCase{"loft, sections towards -z",
                   [] {
                     auto ring = [](float r) { return std::vector<Vec2>{{-r, -r}, {r, -r}, {r, r}, {-r, r}}; };
                     // The sections run from z 1 down to -1. The volume must still come out as +8,
                     // so the section order may not turn the shape inside out.
                     return BuildLoft({{1, ring(1)}, {-1, ring(1)}});
                   },
                   2 * 5 + 2 * 4,
                   4 * 2 + 2 * 2,
                   8,
                   {2, 2, 2},
                   0.5f}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so other characters are
      // replaced: "extruded L, clockwise" becomes extruded_L__clockwise. Two case names must not
      // become equal this way. The cast matters because isalnum is undefined for negative char
      // values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(MeshBuilderTest, HeightGridHasAPointPerHeightAndTwoTrianglesPerCell) {
  const int w = 5, h = 4;
  // Heights are stored row by row, x running fastest. The builder refuses a list whose length does
  // not match the grid, as the next test shows.
  std::vector<float> heights(w * h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) heights[j * w + i] = static_cast<float>(i);  // a slope rising towards +x
  auto m = BuildHeightGrid(heights, w, h, {1, 1});
  EXPECT_EQ(m->vertexCount(), w * h);
  EXPECT_EQ(m->triangleCount(), (w - 1) * (h - 1) * 2);
  ExpectNear(m->bounds().size(), {4, 4, 3});
  // Facing up, leaning away from the rise.
  Vec3 n = m->normals()[static_cast<size_t>(w + 2)];
  // The sampled point is column 2 of row 1, away from the border. A slope of 1 along x gives a
  // normal of about (-0.71, 0.71, 0), well past both limits.
  EXPECT_GT(n.y, 0.5f);
  EXPECT_LT(n.x, -0.5f);
  EXPECT_NEAR(n.z, 0, 1e-4f);
  ExpectNormalsFollowWinding(*m, 0.5f);
}

TEST(MeshBuilderTest, PlaneFacesUpAndBadInputBuildsEmptyMeshes) {
  auto plane = BuildPlane({10, 4}, 5, 2);
  EXPECT_EQ(plane->vertexCount(), 6 * 3);
  EXPECT_EQ(plane->triangleCount(), 5 * 2 * 2);
  for (Vec3 n : plane->normals()) ExpectNear(n, {0, 1, 0});
  ExpectNormalsFollowWinding(*plane, 0.999f);
  // Three heights for a 2 by 2 grid, an outline of two points, and sections with 3 and 2 points
  // are all refused. Each call still returns a mesh object, so callers can dereference the result.
  EXPECT_EQ(BuildHeightGrid({1, 2, 3}, 2, 2, {1, 1})->vertexCount(), 0);
  EXPECT_EQ(BuildExtrusion({{0, 0}, {1, 0}}, 1)->vertexCount(), 0);
  EXPECT_EQ(BuildLoft({{0, {{0, 0}, {1, 0}, {0, 1}}}, {1, {{0, 0}, {1, 0}}}})->vertexCount(), 0);
}

TEST(MeshBuilderTest, AppendPlacesPartsAndAMirroredPartStillFacesOut) {
  Mesh car("car");
  auto wheel = BuildCylinder(0.35f, 0.25f, 16);
  // A quarter turn about z lays the cylinder's axis along x, so its height of 0.25 becomes the
  // wheel's width.
  Quat sideways = Quat::Euler(0, 0, 90);
  AppendMesh(car, *BuildBox({1.8f, 0.6f, 4}), {0, 0.6f, 0});
  AppendMesh(car, *wheel, {0.9f, 0.35f, 1.3f}, sideways, Vec3::One(), 1);
  // A scale with one negative axis reverses the winding, so the triangles have to be flipped back.
  // Without that, this wheel would cancel the other in the signed volume: the total would be 4.32
  // instead of about 4.51, far outside the tolerance of 0.02.
  AppendMesh(car, *wheel, {-0.9f, 0.35f, 1.3f}, sideways, {-1, 1, 1}, 1);  // the left side, mirrored
  EXPECT_EQ(car.subMeshCount(), 2);
  EXPECT_EQ(car.subMesh(0).count, 12u * 3);
  EXPECT_EQ(car.subMesh(1).count, 2u * wheel->indices().size());
  EXPECT_EQ(car.vertexCount(), 24 + 2 * wheel->vertexCount());
  float wheelVolume = kPi * 0.35f * 0.35f * 0.25f;
  EXPECT_NEAR(SignedVolume(car), 1.8f * 0.6f * 4 + 2 * wheelVolume, 0.02f);
  ExpectNormalsFollowWinding(car, 0.9f);
  ExpectNear(car.bounds().min(), {-0.9f - 0.125f, 0, -2});
}

TEST(MeshBuilderTest, AppendingToAnEarlierSubMeshKeepsTheLaterOnesAndTheBoundsMatchTheVertices) {
  Mesh m("sign");
  AppendMesh(m, *BuildBox({1, 1, 1}), {0, 0, 0}, {}, Vec3::One(), 0);
  AppendMesh(m, *BuildBox({1, 1, 1}), {0, 3, 0}, {}, Vec3::One(), 1);
  std::vector<uint32_t> second = m.GetTriangles(1);
  Mesh bare("bare");  // no normals, no uvs: the appended part gets smooth normals and (0, 0) uvs
  bare.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  bare.SetTriangles({0, 1, 2});
  // Three more indices in sub-mesh 0 push the start of sub-mesh 1 from 36 to 39. The new vertices
  // go to the end of the vertex list, so the indices stored in sub-mesh 1 stay valid as they are.
  AppendMesh(m, bare, {5, -2, 0}, {}, Vec3::One(), 0);
  EXPECT_EQ(m.subMesh(0).count, 12u * 3 + 3);
  EXPECT_EQ(m.GetTriangles(1), second);  // the same vertices, moved along in the list
  EXPECT_EQ(m.uvs().size(), m.vertices().size());
  EXPECT_EQ(m.uvs().back(), (Vec2{}));
  EXPECT_EQ(m.normals().size(), m.vertices().size());
  // The bounds grown by appending are saved first, then compared with bounds worked out afresh
  // from all vertices.
  Bounds grown = m.bounds();
  m.RecalculateBounds();
  EXPECT_EQ(grown, m.bounds());
  ExpectNear(grown.min(), {-0.5f, -2, -0.5f});
  ExpectNear(grown.max(), {6, 3.5f, 0.5f});
}

TEST(MeshTest, BadTrianglesAreRefusedAndTheMeshKept) {
  Mesh m("tri");
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
  // Taken after the valid call, so the two refused ones must not count as changes. Index 3 is past
  // the last of three vertices, and two indices do not make a triangle.
  uint64_t before = m.revision();
  EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(m.SetTriangles({0, 1}));
  EXPECT_EQ(m.triangleCount(), 1);
  EXPECT_EQ(m.revision(), before);
  m.RecalculateNormals();
  ExpectNear(m.normals()[0], {0, 0, -1});  // clockwise seen from -z faces -z
  m.SetVertices({{0, 0, 0}});              // shrinking below the triangles drops them
  EXPECT_EQ(m.triangleCount(), 0);
}

TEST(PolygonTriangulatorTest, CoversNonConvexAndCollinearPolygonsWithClockwiseTriangles) {
  struct Case {
    const char* name;
    std::vector<Vec2> polygon;
    float area;
  } cases[] = {
      {"U", {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 8},
      {"points along the edges", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, 2},
      // A car's side: bonnet, windscreen, roof, boot.
      {"car side",
       {{-2.2f, 0.3f},
        {2.2f, 0.3f},
        {2.3f, 0.8f},
        {1.2f, 0.9f},
        {0.6f, 1.4f},
        {-0.8f, 1.45f},
        {-1.6f, 1.0f},
        {-2.3f, 0.95f}},
       0},
  };
  // Both directions are tried because the triangles must come out clockwise whichever way the
  // outline runs. An expected area of 0 means no figure is given; the result is then compared only
  // with the outline's own area.
  for (const Case& c : cases)
    for (bool reversed : {false, true}) {
      std::vector<Vec2> p = reversed ? std::vector<Vec2>(c.polygon.rbegin(), c.polygon.rend()) : c.polygon;
      auto tris = TriangulatePolygon(p);
      // An outline of n points makes n - 2 triangles, points along a straight edge included: the U
      // has 8 points, so 6 triangles and 18 indices.
      ASSERT_EQ(tris.size(), (p.size() - 2) * 3) << c.name;
      float area = 0;
      for (size_t t = 0; t < tris.size(); t += 3) {
        float a2 = SignedArea2({p[tris[t]], p[tris[t + 1]], p[tris[t + 2]]});
        EXPECT_LE(a2, 0) << c.name;  // clockwise (or flat)
        // SignedArea2 gives twice the area, negative for clockwise, so subtracting half of it adds
        // a positive amount. A triangle laid across the U's notch would push the total above 8.
        area -= a2 / 2;
      }
      EXPECT_NEAR(area, std::fabs(SignedArea2(p)) / 2, 1e-4f) << c.name;
      if (c.area > 0) {
        EXPECT_NEAR(area, c.area, 1e-4f) << c.name;
      }
    }
}

}  // namespace
}  // namespace cw
