/*
 * Checks the renderer's matrix, culling and shadow-fitting arithmetic against results reached
 * another way: the core TRS matrix, the box around eight transformed corners, right angles, boxes
 * placed by hand, and the corners of a camera's view. The shortcuts may be rewritten for speed as
 * long as they still agree with these references.
 */
#include "platform/backend/render_math.h"

#include <gtest/gtest.h>

#include "platform/backend/camera_view.h"
#include "platform/backend/shadow_map.h"
#include "platform/render/bounds.h"

namespace cw {
namespace {

void ExpectMatrixNear(const Mat4& a, const Mat4& b, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

struct Pose {
  Vec3 t;
  Vec3 euler;
  Vec3 s;
};

TEST(RenderMathTest, ComposedMatricesMatchTheCoreTRS) {
  const Pose poses[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
      {{-5, 0.5f, 9}, {-80, 170, 5}, {2, 0.5f, 3}},
      {{0, 0, 0}, {0, 90, 0}, {-1, 1, 1}},  // mirrored
  };
  for (const Pose& p : poses) {
    Quat q = Quat::Euler(p.euler);
    ExpectMatrixNear(ComposeTRS(p.t, q, p.s), Mat4::TRS(p.t, q, p.s));
  }
}

TEST(RenderMathTest, FastBoundsEqualTheBoxAroundTheEightCorners) {
  // The centre is off the origin and the extents differ, so a swapped axis or an unrotated centre
  // shows up. For the 90 degree turn about x, scaling gives extents (2, 2, 0.25) and the turn
  // swaps y and z to (2, 0.25, 2).
  Bounds local{{0.5f, 1, -2}, {1, 2, 0.5f}};
  for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{0, 45, 0}, Vec3{30, 60, 10}, Vec3{90, 0, 0}}) {
    Mat4 m = Mat4::TRS({3, -1, 7}, Quat::Euler(euler), {2, 1, 0.5f});
    Bounds fast = TransformBoundsFast(local, m), slow = TransformBounds(local, m);
    EXPECT_NEAR(Distance(fast.center, slow.center), 0, 1e-4f);
    EXPECT_NEAR(Distance(fast.extents, slow.extents), 0, 1e-4f);
  }
}

TEST(RenderMathTest, NormalMatrixKeepsNormalsAtRightAnglesUnderStretching) {
  Mat4 m = Mat4::TRS({}, Quat::Euler(0, 30, 0), {4, 1, 1});
  // A 45 degree slope in x-y: stretched along x it gets flatter, its normal steeper.
  Vec3 tangent = m.MultiplyVector(Vec3{1, 1, 0}.Normalized());
  // Before the turn, the stretch makes the tangent run along (4, 1). The normal must run along
  // (-1/4, 1), whose dot product with it is 0. Using m itself would give (-4, 1) and -15. Only the
  // angle is checked, not the normal's length.
  Vec3 normal = NormalMatrix(m).MultiplyVector(Vec3{-1, 1, 0}.Normalized());
  EXPECT_NEAR(Dot(tangent, normal), 0, 1e-4f);
  // Mirroring one axis makes the determinant negative, here -1, which is how a flipped triangle
  // winding can be recognised.
  EXPECT_LT(Determinant3(Mat4::TRS({}, {}, {-1, 1, 1})), 0);
}

TEST(RenderMathTest, FrustumKeepsWhatIsInFrontAndDropsWhatIsBehindOrBeside) {
  // At 10 m this view reaches about 5.8 m up and 10.3 m to the side, so the box at x = 50 is well
  // outside.
  Mat4 vp = Perspective(60, 16.0f / 9.0f, 0.3f, 100) * LookTo({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  Frustum f(vp);
  EXPECT_TRUE(f.Intersects(Bounds{{0, 0, 10}, {1, 1, 1}}));
  EXPECT_FALSE(f.Intersects(Bounds{{0, 0, -10}, {1, 1, 1}}));   // behind
  EXPECT_FALSE(f.Intersects(Bounds{{50, 0, 10}, {1, 1, 1}}));   // far to the right
  EXPECT_FALSE(f.Intersects(Bounds{{0, 0, 150}, {1, 1, 1}}));   // past the far clip
  EXPECT_TRUE(f.Intersects(Bounds{{7, 0, 10}, {1.5f, 1, 1}}));  // straddling the edge
  // The sphere's centre is behind the camera, but its radius carries it to z = 0.5, past the near
  // clip at 0.3, so it must be kept.
  EXPECT_TRUE(f.Intersects(Vec3{0, 0, -0.5f}, 1.0f));
}

TEST(RenderMathTest, TheSunsShadowBoxHoldsTheWholeShadowedPartOfTheView) {
  CameraView view;
  view.position = {10, 3, -4};
  view.forward = Vec3{0.3f, -0.2f, 1}.Normalized();
  view.fieldOfView = 60;
  view.aspect = 16.0f / 9.0f;
  view.nearClip = 0.3f;
  view.farClip = 500;
  const float distance = 70;
  Vec3 towardSun = Vec3{0.4f, 0.8f, -0.3f}.Normalized();
  Mat4 light = ShadowMap::Fit(view, towardSun, distance, 2048);
  // Corners of the view between the near clip and the shadow distance.
  Vec3 right = Cross(Vec3::Up(), view.forward).Normalized(), up = Cross(view.forward, right);
  float t = std::tan(view.fieldOfView * kDeg2Rad * 0.5f);
  // Eight corners are enough: both this slice of the view and the light's box are convex, so if
  // the corners fit, everything between them does. At 70 m the corners lie about 40 m up or down
  // and 72 m to the side. The far clip of 500 plays no part.
  for (float d : {view.nearClip, distance})
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        Vec3 corner = view.position + view.forward * d + right * (sx * d * t * view.aspect) + up * (sy * d * t);
        Vec4 c = MultiplyVec4(light, {corner.x, corner.y, corner.z, 1});
        EXPECT_LE(std::fabs(c.x / c.w), 1.0f);
        EXPECT_LE(std::fabs(c.y / c.w), 1.0f);
        EXPECT_LE(std::fabs(c.z / c.w), 1.0f);
      }
}

}  // namespace
}  // namespace cw
