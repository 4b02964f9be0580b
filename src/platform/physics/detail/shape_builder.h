#pragma once
// Private to the physics module: Bullet shapes from collider descriptions.
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/core/math.h"

namespace cw {
class Collider;
}

namespace cw::physics_detail {

struct Body;

// The shape of one collider at the given scale, centred on the collider's centre; null when it
// has none (no or bad mesh, or a concave mesh on a dynamic body). Shared mesh trees it uses are
// kept alive by `body`.
std::unique_ptr<btCollisionShape> BuildColliderShape(const Collider& collider, Vec3 scale, bool dynamicBody,
                                                     Body& body);

}  // namespace cw::physics_detail
