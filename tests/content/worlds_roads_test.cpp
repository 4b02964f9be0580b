// The driving worlds: the road graph is one connected network, every lane lies on a road
// collider, and the car drives along a road without falling through.
#include <gtest/gtest.h>

#include <string>

#include "content/worlds/freeroam_layout.h"
#include "content/worlds/freeroam_world.h"
#include "content/worlds/road_graph.h"
#include "content_car_fixture.h"
#include "game/core/the_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {
namespace {

using content::RoadGraph;
using M = game::TheManager;

TEST(RoadGraph, LanesRunOnTheRightOfTheirDirectionAndStopShortOfJunctions) {
  RoadGraph g;
  int a = g.AddNode({0, 0, 0}, 0), b = g.AddNode({0, 0, 100}, 1), c = g.AddNode({50, 0, 100});
  g.AddRoad(a, b, 2, 1, 9, 50, "Test");
  g.AddRoad(b, c, 1, 0, 4, 30, "OneWay");
  EXPECT_TRUE(g.IsConnected());
  auto lanes = g.LaneCentreLines(10, 5);
  ASSERT_EQ(lanes.size(), 4u);
  // Road 0 is 9 m wide with 3 lanes of 3 m: the backward lane on the left (x −3), the forward
  // lanes right of it (0, then +3: right of +z is +x); all stop 5 m short of both junctions.
  EXPECT_FLOAT_EQ(lanes[0].points.front().x, 0);
  EXPECT_FLOAT_EQ(lanes[1].points.front().x, 3);
  EXPECT_FLOAT_EQ(lanes[2].points.front().x, -3);
  EXPECT_FLOAT_EQ(lanes[0].points.front().z, 5);
  EXPECT_FLOAT_EQ(lanes[0].points.back().z, 95);
  EXPECT_FLOAT_EQ(lanes[2].points.front().z, 95);  // backward: from the far end
  EXPECT_EQ(lanes[2].fromNode, b);
  for (size_t i = 1; i < lanes[0].points.size(); ++i)
    EXPECT_LE(Distance(lanes[0].points[i], lanes[0].points[i - 1]), 10.001f);
  // The one-way road heading +x: its lane lies on its centre, right of nothing but the kerb.
  EXPECT_FLOAT_EQ(lanes[3].points.front().z, 100);
  EXPECT_EQ(lanes[3].toNode, c);
  EXPECT_FLOAT_EQ(lanes[3].points.back().x, 50);  // node c is no junction: no inset

  g.AddNode({500, 0, 500});
  EXPECT_FALSE(g.IsConnected());
}

TEST(FreeroamRoads, TheGraphIsConnectedAndJoinsTheRingTheRoundaboutAndTheStubs) {
  RoadGraph g = content::freeroam::BuildRoadGraph();
  EXPECT_TRUE(g.IsConnected());
  int ring = 0, roundabout = 0, stubs = 0;
  for (const content::Road& r : g.roads()) {
    ring += r.name == "Ring";
    roundabout += r.name == "Roundabout";
    stubs += r.name == "Stub";
    EXPECT_GT(r.laneCount(), 0);
  }
  EXPECT_EQ(ring, 32);
  EXPECT_EQ(roundabout, 8);
  EXPECT_EQ(stubs, 3);
}

class WorldDrive : public CarContentFixture {
 protected:
  PhysicsSystem& Physics() { return *engine->GetSystem<PhysicsSystem>(); }
};

TEST_F(WorldDrive, EveryFreeroamLanePointLiesOnARoadCollider) {
  LoadScene([](Scene& s) { content::BuildFreeroamWorld(s.engine(), s); });  // no car in the way
  Frames(1);
  RoadGraph g = content::freeroam::BuildRoadGraph();
  int checked = 0;
  for (const content::LanePolyline& lane : g.LaneCentreLines(5, 0))
    for (Vec3 p : lane.points) {
      RaycastHit hit;
      ASSERT_TRUE(Physics().Raycast(p + Vec3{0, 2, 0}, {0, -1, 0}, hit, 5)) << p.x << "," << p.z;
      EXPECT_NEAR(hit.point.y, p.y, 0.3f) << p.x << "," << p.z;
      ASSERT_NE(hit.gameObject(), nullptr);
      EXPECT_EQ(hit.gameObject()->name(), "RoadCollider") << p.x << "," << p.z;
      ++checked;
    }
  EXPECT_GT(checked, 2000);
}

TEST_F(WorldDrive, TheCarDrivesTenSecondsAlongAFreeroamRoad) {
  OwnCar("010");
  engine->LoadSceneNow("Freeroam2");
  Frames(30);
  VehicleController* car = M::vehicleController.Get();
  ASSERT_NE(car, nullptr);
  Vec3 start = car->transform().position();
  EXPECT_NEAR(start.x, 123, 0.5f);
  float lowest = start.y;
  engine->GetSystem<InputSystem>()->SetAxis("Vertical", 0.7f);  // the pedals write the car every frame
  for (int f = 0; f < 600; ++f) {
    Frames(1);
    lowest = std::min(lowest, car->transform().position().y);
  }
  Vec3 end = car->transform().position();
  EXPECT_GT(end.z - start.z, 60);                            // it went up the road …
  EXPECT_NEAR(end.x, start.x, 4);                            // … in its lane …
  EXPECT_GT(lowest, content::freeroam::kRoadHeight - 0.5f);  // … and never sank through
}

}  // namespace
}  // namespace cw::testing
