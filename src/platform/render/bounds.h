/*
 * Axis-aligned box arithmetic: corners are derived from centre and half size, and growing a box
 * goes to its corners and back. TransformBounds uses that growth to box a transformed box again.
 */
#pragma once
#include <algorithm>

#include "platform/core/math.h"

namespace cw {

// An axis-aligned box: centre and half size.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(Vec3 p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  void Encapsulate(Vec3 p) {
    Vec3 lo = min(), hi = max();
    *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  // Two opposite corners are enough because both boxes share the same axes.
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
  }
  bool operator==(const Bounds&) const = default;
};

// The world box around `local` seen through `m` (the eight corners, re-boxed).
inline Bounds TransformBounds(const Bounds& local, const Mat4& m) {
  // Starts with no size at the transformed centre, which an affine matrix keeps amid the corners;
  // starting at the origin would pull the origin into the box.
  Bounds out{m.MultiplyPoint(local.center), {}};
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives +x, −y, +z.
    Vec3 corner =
        local.center + Vec3{(i & 1) ? local.extents.x : -local.extents.x, (i & 2) ? local.extents.y : -local.extents.y,
                            (i & 4) ? local.extents.z : -local.extents.z};
    out.Encapsulate(m.MultiplyPoint(corner));
  }
  return out;
}

}  // namespace cw
