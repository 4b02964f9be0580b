/*
 * Supplies the matrix and culling arithmetic the render passes share. Matrices are stored column
 * by column, so row and column map to col * 4 + row, and points are multiplied as column vectors.
 * Frustum takes its planes from a combined view-projection matrix and can then test boxes or
 * spheres against them. The tests are conservative: a shape outside near a corner of the frustum
 * may still be reported as touching it.
 */
#include "platform/backend/render_math.h"

#include <cmath>

namespace cw {

namespace {
float At(const Mat4& m, int row, int col) { return m.m[col * 4 + row]; }
}  // namespace

Frustum::Frustum(const Mat4& vp) {
  auto row = [&](int r) { return Vec4{At(vp, r, 0), At(vp, r, 1), At(vp, r, 2), At(vp, r, 3)}; };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  auto add = [](Vec4 a, Vec4 b, float s) { return Vec4{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w}; };
  // Clip space keeps -w <= x <= w, which gives the planes row3 + row0 and row3 - row0, and
  // likewise for y and z. The planes are not normalised, so their values are scaled distances.
  planes_ = {add(r3, r0, 1), add(r3, r0, -1), add(r3, r1, 1), add(r3, r1, -1), add(r3, r2, 1), add(r3, r2, -1)};
}

// Reach is how far the box extends along the plane normal. With plane (1, 0, 0, 5), a box centred
// at x = -6 with extent 2 gives -6 + 5 + 2 = 1 and is kept. Both sides share the plane's scale, so
// the sign is right without normalising.
bool Frustum::Intersects(const Bounds& b) const {
  for (const Vec4& p : planes_) {
    float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
    if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0) return false;
  }
  return true;
}

bool Frustum::Intersects(Vec3 c, float radius) const {
  for (const Vec4& p : planes_) {
    // The radius has to be brought to the plane's scale. For plane (2, 0, 0, 4), a centre at x =
    // -3 and radius 1.5 give -6 + 4 + 3 = 1, a hit; an unscaled radius would give -0.5 and a miss.
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + radius * length < 0) return false;
  }
  return true;
}

// Expects a unit quaternion; another length would distort the rotation. Each scale factor
// multiplies a whole column, so scaling happens before rotation.
Mat4 ComposeTRS(Vec3 t, Quat q, Vec3 s) {
  float x2 = q.x + q.x, y2 = q.y + q.y, z2 = q.z + q.z;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Mat4 m;
  m.m[0] = (1 - yy - zz) * s.x, m.m[1] = (xy + wz) * s.x, m.m[2] = (xz - wy) * s.x, m.m[3] = 0;
  m.m[4] = (xy - wz) * s.y, m.m[5] = (1 - xx - zz) * s.y, m.m[6] = (yz + wx) * s.y, m.m[7] = 0;
  m.m[8] = (xz + wy) * s.z, m.m[9] = (yz - wx) * s.z, m.m[10] = (1 - xx - yy) * s.z, m.m[11] = 0;
  m.m[12] = t.x, m.m[13] = t.y, m.m[14] = t.z, m.m[15] = 1;
  return m;
}

Bounds TransformBoundsFast(const Bounds& b, const Mat4& m) {
  Bounds out{m.MultiplyPoint(b.center), {}};
  const Vec3 e = b.extents;
  out.extents = {std::fabs(At(m, 0, 0)) * e.x + std::fabs(At(m, 0, 1)) * e.y + std::fabs(At(m, 0, 2)) * e.z,
                 std::fabs(At(m, 1, 0)) * e.x + std::fabs(At(m, 1, 1)) * e.y + std::fabs(At(m, 1, 2)) * e.z,
                 std::fabs(At(m, 2, 0)) * e.x + std::fabs(At(m, 2, 1)) * e.y + std::fabs(At(m, 2, 2)) * e.z};
  return out;
}

// Expands along the first row. The sign tells whether the matrix mirrors: scale (2, 3, -1) gives
// -6.
float Determinant3(const Mat4& m) {
  return At(m, 0, 0) * (At(m, 1, 1) * At(m, 2, 2) - At(m, 1, 2) * At(m, 2, 1)) -
         At(m, 0, 1) * (At(m, 1, 0) * At(m, 2, 2) - At(m, 1, 2) * At(m, 2, 0)) +
         At(m, 0, 2) * (At(m, 1, 0) * At(m, 2, 1) - At(m, 1, 1) * At(m, 2, 0));
}

Mat4 NormalMatrix(const Mat4& m) {
  float det = Determinant3(m);
  // A flattened matrix has no inverse, so its cofactors are multiplied by 0 instead of dividing by
  // almost nothing.
  float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
  Mat4 n;
  // Cofactors of the 3x3 divided by the determinant: the inverse transpose.
  auto cof = [&](int r, int c) {
    // Taking the next two rows and columns cyclically builds the alternating cofactor signs in.
    // For scale (2, 1, 1) the first entry is 1 / 2 = 0.5.
    int r0 = (r + 1) % 3, r1 = (r + 2) % 3, c0 = (c + 1) % 3, c1 = (c + 2) % 3;
    return (At(m, r0, c0) * At(m, r1, c1) - At(m, r0, c1) * At(m, r1, c0)) * inv;
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) n.m[c * 4 + r] = cof(r, c);
  return n;
}

Mat4 LookTo(Vec3 eye, Vec3 forward, Vec3 up) {
  Vec3 z = forward.Normalized();
  Vec3 x = Cross(up, z).Normalized();
  // Looking straight along up leaves no sideways direction, so world z stands in. Looking down (0,
  // -1, 0) then gives x = (1, 0, 0).
  if (x.SqrLength() < 1e-8f) x = Cross(Vec3{0, 0, 1}, z).Normalized();
  Vec3 y = Cross(z, x);
  Mat4 v;
  float e[16] = {x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, -Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1};
  for (int i = 0; i < 16; ++i) v.m[i] = e[i];
  return v;
}

// Keeps the resulting w and does not divide by it, so a caller after projection must do so itself.
Vec4 MultiplyVec4(const Mat4& m, Vec4 v) {
  return {m.m[0] * v.x + m.m[4] * v.y + m.m[8] * v.z + m.m[12] * v.w,
          m.m[1] * v.x + m.m[5] * v.y + m.m[9] * v.z + m.m[13] * v.w,
          m.m[2] * v.x + m.m[6] * v.y + m.m[10] * v.z + m.m[14] * v.w,
          m.m[3] * v.x + m.m[7] * v.y + m.m[11] * v.z + m.m[15] * v.w};
}

}  // namespace cw
