#pragma once
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

namespace cw {

// A ribbon left behind a moving object (skid marks): a point is added each time the object has
// moved `minVertexDistance` while emitting, and each point fades out `time` seconds of game time
// after it was laid.
class TrailRenderer : public RendererBehaviour<TrailRenderer> {
 public:
  static constexpr std::string_view kTypeName = "TrailRenderer";

  float time = 5;           // s a point lives
  float startWidth = 0.3f;  // m at the newest point
  float endWidth = 0.3f;    // m at the oldest
  Color startColor = Color::White();
  Color endColor = {1, 1, 1, 0};
  float minVertexDistance = 0.1f;  // m
  bool emitting = true;
  int maxPoints = 512;  // the oldest points go first beyond this

  struct Point {
    Vec3 position;
    float birthTime = 0;  // game time, s
  };
  const std::vector<Point>& points() const { return points_; }
  // Age 0 (new) ... 1 (about to vanish) of a point, for width and colour.
  float Age01(const Point& p) const;
  void Clear() { points_.clear(); }

  void LateUpdate() override;
  Bounds bounds() const override;

 private:
  std::vector<Point> points_;
  float now_ = 0;
};

}  // namespace cw
