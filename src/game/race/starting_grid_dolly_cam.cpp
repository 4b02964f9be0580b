/*
 * Flies the camera to an offset point by its target, then calls IniciaStartGird and switches its
 * own object off. Enabling it again restarts the flight from the pose Awake stored.
 */
#include "game/race/starting_grid_dolly_cam.h"

#include <algorithm>

#include "game/race/ui_manager.h"
#include "platform/core/engine.h"

namespace cw::game {

void StartingGridDollyCam::Awake() {
  resetPosition_ = transform().position();
  resetRotation_ = transform().rotation();
  poseTaken_ = true;
}

void StartingGridDollyCam::OnEnable() {
  if (poseTaken_) ResetCamera();
}

void StartingGridDollyCam::ResetCamera() { transform().SetPositionAndRotation(resetPosition_, resetRotation_); }

void StartingGridDollyCam::LateUpdate() {
  Transform* t = target.Get();
  if (!t) return;
  // The offset turns with the target, so it keeps its side.
  const Vec3 destination = t->position() + t->rotation() * targetOffSet;
  const Vec3 toDestination = destination - transform().position();
  const float a = toDestination.Length();
  // Capped at the remaining distance, so a long frame cannot overshoot.
  const float step = std::min(a, speed * TimeOf(*this).deltaTime);
  if (a > 0) transform().SetPosition(transform().position() + toDestination * (step / a));
  if (a < stopDistance) {
    if (UiManager* manager = camManager.Get()) manager->IniciaStartGird();
    gameObject().SetActive(false);
  }
  if (a < lookDistance) lookAtTarget = true;
  if (lookAtTarget) transform().LookAt(t->position());
}

}  // namespace cw::game
