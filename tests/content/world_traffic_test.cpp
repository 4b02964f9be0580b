// Traffic in "Freeroam2": lanes from the road graph that always lead on, a pool that fills with
// the town's cars around the player's car, and a root that switches it all off.
#include "content/traffic/world_traffic.h"

#include <gtest/gtest.h>

#include "content/worlds/freeroam_layout.h"
#include "content/worlds/road_graph.h"
#include "content_car_fixture.h"
#include "game/core/the_manager.h"
#include "platform/traffic/traffic_network.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {
namespace {

using M = game::TheManager;

TEST(WorldTraffic, EveryFreeroamLaneLeadsOnAndJoinsItsSuccessors) {
  content::RoadGraph graph = content::freeroam::BuildRoadGraph();
  auto network = content::BuildWorldLanes(graph);
  ASSERT_GT(network->laneCount(), static_cast<int>(graph.roads().size()));
  for (int i = 0; i < network->laneCount(); ++i) {
    const TrafficLane& lane = network->lane(i);
    ASSERT_FALSE(lane.successors.empty()) << "lane " << i << " ends nowhere";
    EXPECT_GT(lane.length(), 0.5f) << i;
    for (int next : lane.successors)
      EXPECT_LT(Distance(lane.points.back(), network->lane(next).points.front()), 0.01f) << i << " → " << next;
  }
}

class WorldTrafficScene : public CarContentFixture {};

TEST_F(WorldTrafficScene, ThePoolFillsAroundThePlayersCarAndTheRootSwitchesItOff) {
  OwnCar("010");
  M::trafficMode = true;  // "CITY TRAFFIC": the set-up shows the root
  engine->LoadSceneNow("Freeroam2");
  Frames(5 * 50, 0.02f);
  auto* traffic = engine->activeScene()->FindObjectOfType<TrafficSystem>();
  ASSERT_NE(traffic, nullptr);
  ASSERT_NE(M::vehicleController.Get(), nullptr);
  EXPECT_EQ(traffic->player.Get(), &M::vehicleController->transform());
  EXPECT_EQ(traffic->activeCars(), TrafficSystem::MaxCarsForGraphicsLevel(M::currentGraphicsLevel(*engine)));
  EXPECT_GT(traffic->movingCars(), 12);
  // The town's cars: a catalogue body, four wheels, lights; never a driven car of their own.
  GameObject& car = *traffic->car(0).object;
  EXPECT_NE(car.transform().Find("Body"), nullptr);
  EXPECT_NE(car.transform().Find("WheelRR"), nullptr);
  EXPECT_NE(car.transform().Find("Headlights"), nullptr);
  EXPECT_EQ(car.GetComponentInChildren<VehicleController>(true), nullptr);

  traffic->gameObject().SetActive(false);
  Frames(50, 0.02f);
  EXPECT_EQ(engine->activeScene()->FindObjectOfType<TrafficSystem>(), nullptr);  // hidden
  for (int i = 0; i < traffic->carCount(); ++i) EXPECT_FALSE(traffic->car(i).object->activeInHierarchy());
  traffic->gameObject().SetActive(true);
  Frames(50, 0.02f);
  EXPECT_EQ(traffic->activeCars(), traffic->maxCars);

  // Free roam without traffic: the set-up leaves the root hidden.
  M::trafficMode = false;
  engine->LoadSceneNow("Freeroam2");
  Frames(50, 0.02f);
  EXPECT_EQ(engine->activeScene()->FindObjectOfType<TrafficSystem>(), nullptr);
  EXPECT_NE(engine->activeScene()->FindObjectOfType<TrafficSystem>(true), nullptr);
}

}  // namespace
}  // namespace cw::testing
