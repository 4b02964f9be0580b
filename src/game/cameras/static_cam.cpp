#include "game/cameras/static_cam.h"

namespace cw::game {

void StaticCam::LateUpdate() {
  if (!target || !TrackTarget) return;
  Vec3 aim = target->position();
  // Looking at its own position has no direction.
  if (aim == transform().position()) return;
  transform().LookAt(aim);
}

}  // namespace cw::game
