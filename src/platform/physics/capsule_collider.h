#pragma once
#include "platform/physics/collider.h"

namespace cw {

class CapsuleCollider : public ColliderBehaviour<CapsuleCollider> {
 public:
  static constexpr std::string_view kTypeName = "CapsuleCollider";
  float radius = 0.5f;  // m
  float height = 2;     // m, end to end including both caps
  int direction = 1;    // axis: 0 x, 1 y, 2 z

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
};

}  // namespace cw
