/*
 * Lets Bullet draw a world into a list of segments that the caller owns. Text and warnings are
 * dropped.
 */
#pragma once
// Private to the physics module: collects Bullet's debug drawing as line segments.
#include <LinearMath/btIDebugDraw.h>

#include <vector>

#include "platform/physics/physics_types.h"

namespace cw::physics_detail {

class DebugLines : public btIDebugDraw {
 public:
  // Keeps the address of the list, so the list must outlive this object. Segments are only
  // appended; emptying it is up to the caller.
  explicit DebugLines(std::vector<DebugLine>& out) : out_(&out) {}
  void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override;
  void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int lifeTime,
                        const btVector3& color) override;
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int mode) override { mode_ = mode; }
  int getDebugMode() const override { return mode_; }

 private:
  std::vector<DebugLine>* out_;
  int mode_ = DBG_DrawWireframe;
};

}  // namespace cw::physics_detail
