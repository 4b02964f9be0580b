/*
 * Points the icon's forward axis away from the camera, using the horizontal offset only.
 */
#include "game/driving/event_icon_rotator.h"

namespace cw::game {

void EventIconRotator::LateUpdate() {
  Transform* camera = ct.Get();
  if (!camera) return;
  Vec3 to = camera->position() - transform().position();
  to.y = 0;
  // With the camera straight above or below no direction is left, so the last rotation stays.
  if (to.Length() > 1e-3f) transform().SetRotation(Quat::LookRotation(to * -1));
}

}  // namespace cw::game
