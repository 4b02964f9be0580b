#pragma once
#include <array>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace cw {

// Six planes (x, y, z, w with n·p + w >= 0 inside) of a view-projection matrix in OpenGL clip space.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Intersects(const Bounds& box) const;
  bool Intersects(Vec3 center, float radius) const;

 private:
  std::array<Vec4, 6> planes_;
};

// Translation × rotation × scale straight from the quaternion (the same matrix as Mat4::TRS, in a
// third of the time; the renderer builds one per object per frame).
Mat4 ComposeTRS(Vec3 t, Quat q, Vec3 s);

// The world box of a local box under an affine matrix: the centre moved, the extents through the
// absolute matrix (exact for boxes, and much cheaper than re-boxing eight corners).
Bounds TransformBoundsFast(const Bounds& local, const Mat4& m);

// The inverse transpose of the upper 3x3, as a Mat4, for normals under non-uniform scale.
Mat4 NormalMatrix(const Mat4& m);
float Determinant3(const Mat4& m);
// Left-handed view of an eye at `eye` looking along `forward` (unit) with `up` near its up.
Mat4 LookTo(Vec3 eye, Vec3 forward, Vec3 up);
// Orthographic projection of a left-handed view box onto OpenGL clip space.
inline Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
  return Mat4::Orthographic(left, right, bottom, top, near, far);
}
inline Mat4 Perspective(float verticalFovDegrees, float aspect, float near, float far) {
  return Mat4::Perspective(verticalFovDegrees, aspect, near, far);
}
Vec4 MultiplyVec4(const Mat4& m, Vec4 v);

}  // namespace cw
