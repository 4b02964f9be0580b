#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace cw {

class Rigidbody;

// A joint as authored (camera mounts carry one). It holds its settings and does not simulate.
class ConfigurableJoint : public Behaviour<ConfigurableJoint> {
 public:
  static constexpr std::string_view kTypeName = "ConfigurableJoint";
  Ref<Rigidbody> connectedBody;
  bool autoConfigureConnectedAnchor = true;
  Vec3 anchor;           // m, in this object's space
  Vec3 connectedAnchor;  // m, in the connected body's space
};

}  // namespace cw
