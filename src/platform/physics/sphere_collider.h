#pragma once
#include "platform/physics/collider.h"

namespace cw {

class SphereCollider : public ColliderBehaviour<SphereCollider> {
 public:
  static constexpr std::string_view kTypeName = "SphereCollider";
  float radius = 0.5f;  // m, scaled by the largest axis of the object's scale

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
  }
};

}  // namespace cw
