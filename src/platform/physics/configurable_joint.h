#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics_types.h"

namespace cw {

class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
}

// A joint between the Rigidbody on its object and `connectedBody` (none: the world). As authored
// it only holds its settings (camera mounts carry such joints and are placed by their owners);
// with `simulate` it becomes a ball-and-socket joint with a swing cone about `axis` and a twist
// range about it, solved with the bodies from the first physics step after both have joined.
// The joint keeps the pose the two bodies have when it is first simulated.
class ConfigurableJoint : public Behaviour<ConfigurableJoint> {
 public:
  static constexpr std::string_view kTypeName = "ConfigurableJoint";
  Ref<Rigidbody> connectedBody;
  bool autoConfigureConnectedAnchor = true;  // connectedAnchor read from the pose at the start
  Vec3 anchor;                               // m, in this object's space
  Vec3 connectedAnchor;                      // m, in the connected body's space

  bool simulate = false;
  Vec3 axis{1, 0, 0};            // twist axis, in this object's space
  Vec3 secondaryAxis{0, 1, 0};   // with `axis`, orients the swing cone
  float swingLimit = 45;         // degrees either way from the rest pose, about both swing axes
  float twistLimit = 20;         // degrees either way about `axis`
  bool enableCollision = false;  // the two bodies collide with each other

  bool simulating() const;  // a constraint is in the world now

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_detail::PhysicsWorld;
  physics_detail::Fresh<physics_detail::PhysicsWorld*> world_;
};

}  // namespace cw
