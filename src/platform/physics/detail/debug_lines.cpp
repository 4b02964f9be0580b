/*
 * Turns Bullet's drawing calls into coloured segments at the end of the caller's list.
 */
#include "platform/physics/detail/debug_lines.h"

#include "platform/physics/detail/bullet_math.h"

namespace cw::physics_detail {

void DebugLines::drawLine(const btVector3& from, const btVector3& to, const btVector3& color) {
  out_->push_back({FromBt(from), FromBt(to), Color{color.x(), color.y(), color.z(), 1}});
}

void DebugLines::drawContactPoint(const btVector3& point, const btVector3& normal, btScalar, int,
                                  const btVector3& color) {
  // The segment has a fixed length of 0.2 along the normal, whatever the contact's distance.
  drawLine(point, point + normal * 0.2f, color);
}

}  // namespace cw::physics_detail
