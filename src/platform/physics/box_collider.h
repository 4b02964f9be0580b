/*
 * Describes a box for the physics code by copying its current centre and full edge lengths into a
 * new ColliderShape.
 */
#pragma once
#include "platform/physics/collider.h"

namespace cw {

class BoxCollider : public ColliderBehaviour<BoxCollider> {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";
  Vec3 size{1, 1, 1};  // m, full extents

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
  }
};

}  // namespace cw
