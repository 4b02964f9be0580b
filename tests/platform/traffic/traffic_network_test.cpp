// Lanes as polylines, and the lanes a road graph turns into.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/traffic/intelligent_driver.h"
#include "platform/traffic/road_lanes.h"
#include "traffic_grid.h"

namespace cw {
namespace {

TEST(TrafficNetworkTest, SamplesByDistanceAlongThePolyline) {
  TrafficNetwork n;
  int lane = n.AddLane({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 3.5f, 10, 2);
  EXPECT_FLOAT_EQ(n.lane(lane).length(), 20);
  EXPECT_EQ(n.junctionCount(), 3);
  struct Case {
    float s;
    Vec3 position, direction;
  };
  for (const Case& c : {Case{-5, {0, 0, 0}, {0, 0, 1}}, Case{4, {0, 0, 4}, {0, 0, 1}}, Case{15, {5, 0, 10}, {1, 0, 0}},
                        Case{99, {10, 0, 10}, {1, 0, 0}}}) {
    LaneSample at = n.Sample(lane, c.s);
    EXPECT_NEAR(Distance(at.position, c.position), 0, 1e-4f) << c.s;
    EXPECT_NEAR(Distance(at.direction, c.direction), 0, 1e-4f) << c.s;
  }
  EXPECT_NEAR(n.DistanceToLane(lane, {3, 5, 12}), 2, 1e-4f);  // height is ignored
}

TEST(RoadLanesTest, ATJunctionGivesRightHandLanesConnectorsAndJunctionIds) {
  // Node 0 in the middle; roads to the east (1), north (2) and west (3), 100 m each.
  std::vector<TrafficRoad> roads{
      {0, 1, {{0, 0, 0}, {100, 0, 0}}}, {0, 2, {{0, 0, 0}, {0, 0, 100}}}, {3, 0, {{-100, 0, 0}, {0, 0, 0}}}};
  auto n = BuildRoadLanes(4, roads, 7);
  // Six road lanes, six turns at the junction (3 in × 2 out, no U-turn) and one U-turn at each dead end.
  ASSERT_EQ(n->laneCount(), 6 + 6 + 3);
  // The eastbound lane of road 0 runs on the right of travel (z < 0), trimmed back from both nodes.
  const TrafficLane& east = n->lane(0);
  EXPECT_NEAR(east.points.front().z, -1.75f, 1e-4f);
  EXPECT_NEAR(east.points.front().x, 7, 1e-4f);
  EXPECT_NEAR(east.points.back().x, 93, 1e-4f);
  EXPECT_EQ(east.junction, -1);       // node 1 is a dead end
  EXPECT_EQ(n->lane(1).junction, 0);  // westbound, into the junction
  for (int lane = 0; lane < 6; ++lane) {
    const TrafficLane& l = n->lane(lane);
    ASSERT_EQ(l.successors.size(), l.junction == 0 ? 2u : 1u) << lane;
    for (int link : l.successors) {
      const TrafficLane& c = n->lane(link);
      // A connector starts where the lane ends and leads on to exactly one lane of another road.
      EXPECT_NEAR(Distance(c.points.front(), l.points.back()), 0, 1e-3f);
      ASSERT_EQ(c.successors.size(), 1u);
      EXPECT_NEAR(Distance(c.points.back(), n->lane(c.successors[0]).points.front()), 0, 1e-3f);
      EXPECT_LT(c.length(), 40);
    }
  }
}

TEST(RoadLanesTest, EveryLaneOfAGridLeadsSomewhere) {
  auto n = testing::GridLanes(3, 3, 100);
  for (int lane = 0; lane < n->laneCount(); ++lane) EXPECT_FALSE(n->lane(lane).successors.empty()) << lane;
}

TEST(IntelligentDriverTest, SpeedsUpOnAFreeRoadAndStopsShortOfAStoppedLeader) {
  IntelligentDriver idm;
  float v = 0, s = 0;
  const float leaderAt = 300, dt = 0.02f;
  for (int i = 0; i < 60 * 50; ++i) {
    float a = idm.Acceleration(v, 14, leaderAt - s, v);
    v = std::max(0.0f, v + a * dt);
    s += v * dt;
    if (i == 15 * 50) {
      EXPECT_GT(v, 12);  // near the desired speed after 15 s, far from the leader
    }
  }
  EXPECT_LT(v, 0.05f);
  EXPECT_GT(leaderAt - s, 0.5f);
  EXPECT_LT(leaderAt - s, idm.minimumGap + 0.5f);
  EXPECT_GT(idm.Acceleration(0, 14, std::numeric_limits<float>::infinity(), 0), 1);
}

}  // namespace
}  // namespace cw
