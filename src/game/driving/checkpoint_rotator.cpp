/*
 * Copies only the yaw of the main camera, so its pitch and roll do not tilt the gate.
 */
#include "game/driving/checkpoint_rotator.h"

#include "platform/render/camera.h"

namespace cw::game {

void CheckpointRotator::LateUpdate() {
  Camera* camera = Camera::Main(engine());
  if (!camera) return;
  float heading = camera->transform().rotation().EulerAngles().y;
  transform().SetRotation(Quat::Euler(0, heading, 0));
}

}  // namespace cw::game
