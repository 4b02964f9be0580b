/*
 * Each frame compares the gameplay camera's distance with a limit and switches another object on
 * or off to match.
 */
#include "game/props/distance_disable_object.h"

#include "game/core/the_manager.h"
#include "game/props/prop_state.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace cw::game {

void DistanceDisableObject::Update() {
  Camera* camera = TheManager::mainGamePlayCam.Get();
  GameObject* target = objectToDisable.Get();
  if (!camera || !target) return;
  // Measured to this object's own position, not to that of objectToDisable.
  float d = Distance(camera->transform().position(), transform().position());
  bool near = d < distance;
  // At exactly the limit the object is hidden. SetActive is called only on a change.
  if (target->activeSelf() != near) target->SetActive(near);
}

void DistanceDisableObject::Start() {
  PublishPropFields<DistanceDisableObject>(
      *this, {{"distance", [](const DistanceDisableObject& p) -> InspectValue { return p.distance; }},
              {"objectToDisable", [](const DistanceDisableObject& p) -> InspectValue {
                 return p.objectToDisable ? p.objectToDisable->activeSelf() : false;
               }}});
}

}  // namespace cw::game
