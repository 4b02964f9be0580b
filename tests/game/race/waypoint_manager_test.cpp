// The circuit read by distance: wrapping, the straight-segment length, and degenerate circuits.
#include "game/race/waypoint_manager.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game/race/catmull_rom.h"

namespace cw {
namespace {

using game::WaypointManager;

// A 100 m × 50 m rectangle of four waypoints: 300 m round.
const std::vector<Vec3> kRectangle = {{0, 0, 0}, {0, 0, 100}, {50, 0, 100}, {50, 0, 0}};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CatmullRomTest, PassesThroughItsInnerPoints) {
  const Vec3 p0{-1, 0, 0}, p1{0, 0, 0}, p2{1, 0, 1}, p3{2, 0, 1};
  ExpectNear(game::CatmullRom(p0, p1, p2, p3, 0), p1);
  ExpectNear(game::CatmullRom(p0, p1, p2, p3, 1), p2);
  // Evenly spaced points on a line stay on it.
  ExpectNear(game::CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f), {1.25f, 0, 0});
}

class WaypointManagerTest : public testing::EngineFixture {
 protected:
  WaypointManager* Circuit(const std::vector<Vec3>& points, bool smooth = true) {
    WaypointManager* manager = nullptr;
    LoadScene([&](Scene& s) {
      GameObject* c = s.CreateObject("Circuit");
      manager = c->AddComponent<WaypointManager>();
      manager->smoothNodes = smooth;
      for (size_t i = 0; i < points.size(); ++i) {
        GameObject* wp = s.CreateObject("WP" + std::to_string(i), &c->transform());
        wp->transform().SetPosition(points[i]);
        manager->listWaypointNodes.waypoints.push_back(&wp->transform());
      }
    });
    return manager;
  }
};

TEST_F(WaypointManagerTest, LengthIsTheStraightPolylineClosingLegIncluded) {
  WaypointManager* c = Circuit(kRectangle);
  EXPECT_FLOAT_EQ(c->Length, 300);
  ASSERT_EQ(c->distances.size(), 5u);
  EXPECT_FLOAT_EQ(c->distances[4], 300);
}

TEST_F(WaypointManagerTest, DistancesWrapRoundTheCircuit) {
  WaypointManager* c = Circuit(kRectangle, false);
  struct Case {
    float dist;
    Vec3 at;
  };
  for (const Case& k : {Case{0, {0, 0, 0}}, Case{300, {0, 0, 0}}, Case{600, {0, 0, 0}}, Case{50, {0, 0, 50}},
                        Case{125, {25, 0, 100}}, Case{-25, {25, 0, 0}}, Case{350, {0, 0, 50}}})
    ExpectNear(c->GetRoutePosition(k.dist), k.at);
  const game::RoutePoint p = c->GetRoutePoint(10);
  ExpectNear(p.direction, {0, 0, 1});
}

TEST_F(WaypointManagerTest, SmoothCircuitPassesThroughItsWaypoints) {
  WaypointManager* c = Circuit(kRectangle, true);
  ExpectNear(c->GetRoutePosition(0), kRectangle[0]);
  ExpectNear(c->GetRoutePosition(100), kRectangle[1]);
  ExpectNear(c->GetRoutePosition(150), kRectangle[2]);
  ExpectNear(c->GetRoutePosition(300), kRectangle[0]);
  // Between waypoints the curve bows out past the straight line at a corner.
  EXPECT_LT(c->GetRoutePosition(50).x, 0.0f);
}

// Fewer than two waypoints, or all at one point: the first waypoint (or zero), no direction,
// and never a crash.
TEST_F(WaypointManagerTest, DegenerateCircuitsStandStill) {
  struct Case {
    std::vector<Vec3> points;
    Vec3 at;
  };
  for (const Case& k :
       {Case{{}, {0, 0, 0}}, Case{{{5, 0, 7}}, {5, 0, 7}}, Case{{{3, 0, 3}, {3, 0, 3}, {3, 0, 3}}, {3, 0, 3}}}) {
    WaypointManager* c = Circuit(k.points);
    for (float d : {-10.0f, 0.0f, 42.0f}) {
      const game::RoutePoint p = c->GetRoutePoint(d);
      ExpectNear(p.position, k.at);
      ExpectNear(p.direction, {});
    }
  }
}

}  // namespace
}  // namespace cw
