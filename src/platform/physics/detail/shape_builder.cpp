/*
 * Turns a collider's description into a new Bullet shape that the caller owns. The sign of the
 * scale is dropped first, so a mirrored box, sphere or capsule is built like a plain one, and a
 * minimum extent keeps these three from vanishing. Meshes become a convex hull or a scaled wrapper
 * around a baked tree, which the body must hold on to.
 */
#include "platform/physics/detail/shape_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/detail/baked_mesh.h"
#include "platform/physics/detail/body.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/mesh_collider.h"

namespace cw::physics_detail {

namespace {
constexpr float kMinExtent = 0.001f;  // m; Bullet needs some volume

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
}  // namespace

std::unique_ptr<btCollisionShape> BuildColliderShape(const Collider& collider, Vec3 scale, bool dynamicBody,
                                                     Body& body) {
  ColliderShape s = collider.Shape();
  scale = Abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vec3 half = Abs(Scale(s.size, scale)) * 0.5f;
      half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
      return std::make_unique<btBoxShape>(ToBt(half));
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives
      // 1.5.
      float r = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z});
      return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
    }
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      // The larger of the two scales across the axis, as the caps must stay round: direction 1 at
      // scale (2, 1, 3) gives 3.
      float across = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
      float r = std::max(std::fabs(s.radius) * across, kMinExtent);
      // Bullet's length runs between the cap centres, so both radii come off: height 2 with radius
      // 0.5 leaves 1. A capsule shorter than its caps gets length 0 and is a sphere.
      float length = std::max(0.0f, std::fabs(s.height) * Axis(scale, axis) - 2 * r);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
      return std::make_unique<btCapsuleShape>(r, length);
    }
    case ColliderShape::Kind::Mesh: {
      const auto& mc = static_cast<const MeshCollider&>(collider);
      if (!mc.mesh || !mc.mesh->IsValid()) return nullptr;
      if (s.convex) {
        // The vertices are read as strided floats, which needs x, y and z to lie together at the
        // start of Vec3.
        auto hull = std::make_unique<btConvexHullShape>(&mc.mesh->vertices().front().x,
                                                        static_cast<int>(mc.mesh->vertices().size()), sizeof(Vec3));
        hull->setLocalScaling(ToBt(scale));
        hull->optimizeConvexHull();
        return hull;
      }
      if (dynamicBody) {
        LogOnce(LogLevel::Warning, "physics.concave." + collider.gameObject().name(),
                "mesh collider on \"{}\" is concave but its body moves; it is skipped (set convex)",
                collider.gameObject().name());
        return nullptr;
      }
      const auto& baked = mc.mesh->Baked();
      // The scaled shape keeps only a raw pointer to the tree, so the body must hold the baked
      // mesh for as long as it uses the shape.
      body.meshes.push_back(baked);
      return std::make_unique<btScaledBvhTriangleMeshShape>(baked->shape.get(), ToBt(scale));
    }
  }
  return nullptr;
}

}  // namespace cw::physics_detail
