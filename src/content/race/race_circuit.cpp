#include "content/race/race_circuit.h"

#include <cmath>

namespace cw::content::race {

namespace {

// Lays the centre line like a turtle: heading 0 runs along +z, positive turns go right (+x).
class Turtle {
 public:
  void Straight(float length, int pieces) {
    for (int i = 0; i < pieces; ++i) Step(heading_, length / static_cast<float>(pieces));
  }
  // `degrees` > 0 turns right; each piece ends on the arc.
  void Arc(float degrees, float radius, int pieces) {
    const float step = degrees / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
      const float chord = 2 * radius * std::sin(std::fabs(step) * kDeg2Rad * 0.5f);
      Step(heading_ + step * 0.5f, chord);
      heading_ += step;
    }
  }
  Vec3 at() const { return at_; }
  std::vector<Vec3>& points() { return points_; }

 private:
  void Step(float heading, float length) {
    at_ += Vec3{std::sin(heading * kDeg2Rad), 0, std::cos(heading * kDeg2Rad)} * length;
    points_.push_back(at_);
  }
  Vec3 at_;
  float heading_ = 0;
  std::vector<Vec3> points_{Vec3{}};
};

}  // namespace

std::vector<Vec3> CircuitWaypoints() {
  constexpr float kHairpin = 70, kSweeper = 120, kChicane = 60, kCorner = 70;  // m radii
  Turtle t;
  t.Straight(540, 3);       // main straight
  t.Arc(180, kHairpin, 4);  // hairpin
  t.Straight(170, 2);
  t.Arc(-45, kSweeper, 2);  // the S: out …
  t.Arc(45, kSweeper, 2);   // … and back
  t.Straight(130, 1);
  t.Arc(30, kChicane, 1);  // chicane
  t.Arc(-60, kChicane, 1);
  t.Arc(30, kChicane, 1);
  t.Straight(90, 1);
  t.Arc(90, kCorner, 2);
  t.Straight(t.at().x - kCorner, 1);  // across, so the last corner lands on x = 0
  t.Arc(90, kCorner, 2);
  // The straight from here up to WP00 is the closing segment.
  std::vector<Vec3> points = std::move(t.points());

  float length = 0;
  for (size_t i = 0; i < points.size(); ++i) length += Distance(points[i], points[(i + 1) % points.size()]);
  const float scale = kCircuitLength / length;
  for (Vec3& p : points) p *= scale;
  return points;
}

}  // namespace cw::content::race
