#include "content/camera_test/circle_runner.h"

#include "platform/core/engine.h"

namespace cw::content {

void CircleRunner::Update() {
  angle_ = NormalizeAngle(angle_ + speed * engine().time().deltaTime);
  Quat heading = Quat::Euler(0, angle_, 0);
  // The way ahead round the circle is the heading's right.
  transform().SetPositionAndRotation(centre + heading * Vec3{0, 0, radius}, heading * Quat::Euler(0, 90, 0));
}

}  // namespace cw::content
