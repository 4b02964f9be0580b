/*
 * Names the three traffic and trigger layers, then stops traffic from colliding with itself and
 * with trigger volumes.
 */
#include "content/worlds/world_layers.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_system.h"
#include "platform/render/layer_mask.h"

namespace cw::content {

void RegisterWorldLayers(Engine& engine) {
  LayerMask::SetLayerName(kTrafficLayer, "Traffic");
  LayerMask::SetLayerName(kTrafficWreckLayer, "TrafficWreck");
  LayerMask::SetLayerName(kTriggersLayer, "Triggers");
  // An engine without a physics system still gets the layer names, just no matrix.
  if (auto* physics = engine.GetSystem<PhysicsSystem>()) {
    physics->SetLayerCollision(kTrafficLayer, kTrafficLayer, false);
    physics->SetLayerCollision(kTrafficLayer, kTriggersLayer, false);
  }
}

}  // namespace cw::content
