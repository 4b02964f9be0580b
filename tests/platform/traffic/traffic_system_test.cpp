// The traffic pool: lane keeping, following, giving way, wrecks, the pool's bounds, repeatability
// and the on/off switch.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/camera.h"
#include "platform/render/layer_mask.h"
#include "traffic_fixture.h"

namespace cw {
namespace {

using testing::GridLanes;

// Do two cars' footprints (rectangles on the ground) overlap? Separating axes of both.
bool Overlap(const Transform& a, const Transform& b, Vec2 half) {
  // Two rectangles are apart exactly when some side direction of either one shows a gap between
  // their projections, so these four axes are enough.
  Vec3 axes[4] = {a.right(), a.forward(), b.right(), b.forward()};
  for (Vec3 axis : axes) {
    // Flattening the axis to the ground makes height and tilt irrelevant to the distance measured
    // along it.
    axis = Vec3{axis.x, 0, axis.z}.Normalized();
    // Half the length of a car's shadow on the axis. For two parallel cars with half sizes 0.9 and
    // 2.15, the reach along their right axis is 0.9 each, so centres 2 m apart sideways are
    // separate because 2 exceeds 1.8.
    auto reach = [&](const Transform& t) {
      return std::abs(Dot(t.right(), axis)) * half.x + std::abs(Dot(t.forward(), axis)) * half.y;
    };
    float d = std::abs(Dot(b.position() - a.position(), axis));
    // One gap settles it. The comparison is strict, so cars that just touch count as overlapping.
    if (d > reach(a) + reach(b)) return false;
  }
  return true;
}

class TrafficSystemTest : public testing::TrafficFixture {};

TEST_F(TrafficSystemTest, CarsKeepTheirLanesAndNeverOverlapOverFiveMinutes) {
  auto network = GridLanes(4, 4, 100);
  Build(network, {150, 0, 150});  // in the middle of a block, off every road
  std::map<int, float> stillFor;  // s per pooled car
  int most = 0;
  const float dt = Time::kFixedDeltaTime;
  // Step counts in these tests are seconds times 50, taking a fixed step as 0.02 s; this one makes
  // 15000 steps.
  for (int step = 0; step < 5 * 60 * 50; ++step) {
    Steps(1);
    most = std::max(most, traffic->activeCars());
    for (int i = 0; i < traffic->carCount(); ++i) {
      auto c = traffic->car(i);
      if (!c.active) {
        // Slots are reused, so a new car must not inherit the waiting time of the one before it.
        stillFor[i] = 0;
        continue;
      }
      stillFor[i] = c.speed < 0.1f ? stillFor[i] + dt : 0;
      // Waiting at a junction is normal, but 20 s without moving counts as a deadlock. The message
      // names the junction's holder to show who blocks whom.
      ASSERT_LT(stillFor[i], 20) << "car " << i << " stuck at step " << step << " lane " << c.lane << " at "
                                 << c.distance << " of " << network->lane(c.lane).length() << " junction "
                                 << network->lane(c.lane).junction << " held by "
                                 << traffic->JunctionHolder(network->lane(c.lane).junction);
      // Standing time needs every step, but the geometry below compares all pairs of cars, so it
      // runs only twice a simulated second.
      if (step % 25) continue;
      Vec3 at = c.object->transform().position();
      ASSERT_LT(network->DistanceToLane(c.lane, at), network->lane(c.lane).width / 2) << "car " << i;
      // Starting at i + 1 visits each pair once and never compares a car with itself.
      for (int j = i + 1; j < traffic->carCount(); ++j) {
        auto d = traffic->car(j);
        if (!d.active) continue;
        ASSERT_FALSE(Overlap(c.object->transform(), d.object->transform(), {0.9f, 2.15f}))
            << "cars " << i << " and " << j << " at step " << step;
      }
    }
  }
  // Guards against an empty success: with few or no cars on the road, the checks above would pass
  // without testing much.
  EXPECT_EQ(most, 24);
  EXPECT_GT(traffic->movingCars(), 12);
}

TEST_F(TrafficSystemTest, ACarStopsBehindAStoppedPlayerAndGoesOnWhenTheWayClears) {
  // The lane is only 400 m long, so a minimum spawn radius of 1000 m keeps the system from adding
  // cars of its own.
  Build(StraightLane(400), {0, 0, 150}, [](Scene&, TrafficSystem& t) { t.spawnRadiusMin = 1000; });
  ASSERT_TRUE(traffic->SpawnAt(0, 20, 12));
  Steps(30 * 50);
  auto c = traffic->car(0);
  EXPECT_LT(c.speed, 0.05f);
  // Bumper to bumper: from the player's centre at 150, take away the car's centre, the player's
  // half length and the car's half length of 2.15 m.
  float gap = 150 - c.distance - traffic->playerHalfLength - 2.15f;
  EXPECT_GT(gap, 0.5f);
  EXPECT_LT(gap, traffic->driver.minimumGap + 1);
  // The lane is 3.5 m wide, so 20 m to the side is well clear of it.
  player->transform().SetPosition({20, 0, 150});  // off the road
  Steps(5 * 50);
  EXPECT_GT(traffic->car(0).speed, 5);
  EXPECT_GT(traffic->car(0).distance, 150);
}

TEST_F(TrafficSystemTest, AFollowerKeepsItsGapToASlowerLeader) {
  auto network = StraightLane(2000);
  // The large radii keep the system from spawning other cars and from removing these two as they
  // drive far from the player.
  Build(network, {50, 0, 0}, [](Scene&, TrafficSystem& t) { t.spawnRadiusMin = t.despawnRadius = 5000; });
  // The leader is spawned first and so takes slot 0. The follower starts 60 m behind it and 9 m/s
  // faster, which forces it to brake.
  ASSERT_TRUE(traffic->SpawnAt(0, 100, 5));
  ASSERT_TRUE(traffic->SpawnAt(0, 40, 14));
  for (int i = 0; i < 40 * 50; ++i) {
    Steps(1);
    // The distance is between centres, so 4.3 m of it is car length and at least 1 m must remain
    // free. Checking each step catches a brief close approach that a final check would miss.
    ASSERT_GT(traffic->car(0).distance - traffic->car(1).distance, 4.3f + 1);
  }
}

TEST_F(TrafficSystemTest, CarsWaitTheirTurnAtAJunction) {
  // Two lanes crossing at one junction: a car held at the line while the other passes.
  auto n = std::make_shared<TrafficNetwork>();
  // The last argument is the junction the lane runs into. Both approaches end 8 m short of the
  // crossing point at the origin and share junction 0, so their cars must take turns.
  int northIn = n->AddLane({{0, 0, -100}, {0, 0, -8}}, 3.5f, 12, 0);
  int eastIn = n->AddLane({{-100, 0, 0}, {-8, 0, 0}}, 3.5f, 12, 0);
  int north = n->AddLane({{0, 0, -8}, {0, 0, 300}}, 3.5f, 12);
  int east = n->AddLane({{-8, 0, 0}, {300, 0, 0}}, 3.5f, 12);
  n->Connect(northIn, north);
  n->Connect(eastIn, east);
  Build(n, {-200, 0, -200}, [](Scene&, TrafficSystem& t) { t.spawnRadiusMin = t.despawnRadius = 5000; });
  // Both approaches are 92 m long, so two cars at 60 m with equal speed reach their lines together
  // and the junction has to settle a tie.
  ASSERT_TRUE(traffic->SpawnAt(northIn, 60, 12));
  ASSERT_TRUE(traffic->SpawnAt(eastIn, 60, 12));
  float closest = 1e9f;
  for (int i = 0; i < 20 * 50; ++i) {
    Steps(1);
    closest = std::min(closest, Distance(traffic->car(0).object->transform().position(),
                                         traffic->car(1).object->transform().position()));
  }
  // The ends of the two approaches are about 11.3 m apart (8 m along each axis), so a car waiting
  // at its line stays above the limit.
  EXPECT_GT(closest, 6);  // never both in the crossing
  EXPECT_EQ(traffic->car(0).lane, north);
  EXPECT_EQ(traffic->car(1).lane, east);
}

TEST_F(TrafficSystemTest, ACarStuckInAJunctionLetsTheCrossTrafficGoRoundIt) {
  auto n = std::make_shared<TrafficNetwork>();
  int northIn = n->AddLane({{0, 0, -100}, {0, 0, -8}}, 3.5f, 12, 0);
  int eastIn = n->AddLane({{-100, 0, 0}, {-8, 0, 0}}, 3.5f, 12, 0);
  int north = n->AddLane({{0, 0, -8}, {0, 0, 300}}, 3.5f, 12);
  int east = n->AddLane({{-8, 0, 0}, {300, 0, 0}}, 3.5f, 12);
  n->Connect(northIn, north);
  n->Connect(eastIn, east);
  // A wide junction; the player stands just past the crossing, in the northbound lane, so the
  // northbound car stops inside the junction but clear of the eastbound lane.
  Build(n, {0, 0, 12}, [](Scene&, TrafficSystem& t) {
    // The northbound exit lane starts at z = -8, so the player at z = 12 stands 20 m along it. The
    // car stops short of that and so remains within the clearance of 20.
    t.spawnRadiusMin = t.despawnRadius = 5000;
    t.junctionClearance = 20;
  });
  // This car has 12 m left to its line and the other has 52 m at a lower speed, so the northbound
  // one enters first and is already stuck when the other arrives.
  ASSERT_TRUE(traffic->SpawnAt(northIn, 80, 12));
  ASSERT_TRUE(traffic->SpawnAt(eastIn, 40, 8));
  Steps(20 * 50);
  EXPECT_LT(traffic->car(0).speed, 0.1f);  // behind the player
  EXPECT_EQ(traffic->car(1).lane, east);   // the other went through
  // The exit lane starts at x = -8, so 50 m along it is 42 m beyond the crossing.
  EXPECT_GT(traffic->car(1).distance, 50);
}

// One crate and one car: where the crate starts, how fast it is pushed, how fast the car drives,
// and whether the contact should turn the car into a wreck.
struct HitCase {
  const char* name;
  Vec3 boxAt, boxVelocity;
  float carSpeed;
  bool wrecks;
};

class TrafficHitTest : public testing::TrafficFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TrafficHitTest, OnlyAHardHitByADynamicBodyWrecksTheCar) {
  const HitCase& hit = GetParam();
  Rigidbody* box = nullptr;
  Build(StraightLane(400), {-300, 0, 0}, [&](Scene& s, TrafficSystem& t) {
    t.spawnRadiusMin = t.despawnRadius = 5000;
    GameObject* o = s.CreateObject("Crate");
    o->transform().SetPosition(hit.boxAt);
    // The crate is 1.4 m high, which is why the cases place its centre at 0.7: it rests on the
    // ground.
    o->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4};
    box = o->AddComponent<Rigidbody>();
    box->mass = 1400;
  });
  ASSERT_TRUE(traffic->SpawnAt(0, 100, hit.carSpeed));
  Steps(1);
  box->SetVelocity(hit.boxVelocity);
  Vec3 boxStart = box->transform().position();
  bool wrecked = false;
  // Stops at the first step that shows a wreck, so the speeds sampled below follow directly after
  // the impact. A hit that should not wreck is watched for the full 3 s.
  for (int i = 0; i < 3 * 50 && !wrecked; ++i) {
    Steps(1);
    wrecked = traffic->car(0).wreck;
  }
  EXPECT_EQ(wrecked, hit.wrecks);
  if (!hit.wrecks) return;
  GameObject& car = *traffic->car(0).object;
  // A car in traffic is kinematic and moved along its lane; a wreck must be dynamic, or the
  // physics could not push it.
  EXPECT_FALSE(car.GetComponent<Rigidbody>()->isKinematic);
  EXPECT_FLOAT_EQ(car.GetComponent<Rigidbody>()->mass, 1300);
  EXPECT_EQ(car.layer(), LayerMask::NameToLayer(TrafficSystem::kWreckLayer));
  // The impact is shared: the wreck is pushed and what hit it (or what it hit) is slowed or shoved.
  float fastest = 0;
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    Vec3 v = car.GetComponent<Rigidbody>()->velocity();
    fastest = std::max(fastest, v.Length());
    // The parked crate has no velocity and so gives no direction to compare with.
    if (hit.boxVelocity.SqrLength() > 0) {
      EXPECT_GT(Dot(v, hit.boxVelocity), 0);  // pushed the way it was hit
    }
  }
  EXPECT_GT(fastest, 1);
  // The parked crate starts at rest, so in that case its movement shows that the car passed on
  // some of its momentum.
  EXPECT_GT(Distance(box->transform().position(), boxStart), 0.3f);
}

// In the side impact the crate covers z from 102 to 106 and has 4.2 m to close at 9 m/s, about
// half a second, so it meets the front of a car starting at z = 100. The last argument turns the
// case name into a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Hits, TrafficHitTest,
                         ::testing::Values(HitCase{"SideImpact", {6, 0.7f, 104}, {-9, 0, 0}, 0, true},
                                           HitCase{"ParkedCrateInLane", {0, 0.7f, 130}, {}, 10, true},
                                           HitCase{"Nudge", {3.5f, 0.7f, 104}, {-1, 0, 0}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficSystemTest, AWreckIsRecycledOutOfViewOrAfterFifteenSeconds) {
  Build(StraightLane(400), {-300, 0, 0}, [](Scene& s, TrafficSystem& t) {
    t.spawnRadiusMin = t.despawnRadius = 5000;
    GameObject* cam = s.CreateObject("Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 5, 60});  // watching the lane
  });
  ASSERT_TRUE(traffic->SpawnAt(0, 100, 0));
  traffic->Wreck(0);
  // 14 s is just under the limit and the 2 s after it go just past, so the wreck must disappear
  // between those two checks.
  Steps(14 * 50);
  EXPECT_TRUE(traffic->car(0).active);  // in view: kept
  Steps(2 * 50);
  EXPECT_FALSE(traffic->car(0).active);
  // Recycling has to undo the switch to a dynamic body, because the slot will carry a lane-driven
  // car again.
  EXPECT_TRUE(traffic->car(0).object->GetComponent<Rigidbody>()->isKinematic);

  ASSERT_TRUE(traffic->SpawnAt(0, 100, 0));
  traffic->Wreck(0);
  // The second wreck is gone within 2 s, far below the 15 s limit, so only being out of view can
  // explain it.
  Camera::Main(*engine)->transform().SetRotation(Quat::Euler(0, 180, 0));  // looking away
  Steps(2 * 50);
  EXPECT_FALSE(traffic->car(0).active);
}

TEST_F(TrafficSystemTest, ACarOutOfViewIsLetGoPastTheSpawnRingOneInViewAtTheFarClip) {
  Build(StraightLane(1000), {0, 0, 0}, [](Scene& s, TrafficSystem& t) {
    t.spawnRadiusMin = 5000;  // no cars of its own
    t.spawnRadiusMax = 100;
    t.despawnMargin = 30;
    GameObject* cam = s.CreateObject("Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    cam->AddComponent<Camera>()->farClipPlane = 400;
    cam->transform().SetPosition({0, 5, -10});  // down the lane
  });
  struct Case {
    float distance;  // m along the lane, ahead of the camera
    bool lookAway;
    bool kept;
  };
  // The ring plus its margin is 100 + 30 = 130 m. A car at 120 stays whichever way the camera
  // looks, one at 200 stays only while in view, and one at 420 is past the far clip of 400 and
  // goes even with the camera turned towards it.
  for (const Case& c : {Case{120, false, true}, Case{120, true, true}, Case{200, false, true}, Case{200, true, false},
                        Case{420, false, false}}) {
    Camera::Main(*engine)->transform().SetRotation(Quat::Euler(0, c.lookAway ? 180 : 0, 0));
    Steps(1);  // the pool is made at the first step
    // SpawnAt reports only success, so the slot it will use is worked out beforehand as the first
    // inactive one. Cars kept from earlier cases may still occupy lower slots.
    int slot = 0;
    while (slot < traffic->carCount() && traffic->car(slot).active) ++slot;  // where the spawn goes
    ASSERT_TRUE(traffic->SpawnAt(0, c.distance, 0)) << c.distance;
    Steps(1);
    EXPECT_EQ(traffic->car(slot).active, c.kept) << c.distance << (c.lookAway ? " looking away" : "");
  }
}

TEST_F(TrafficSystemTest, CarsComeToLifeInViewOnlyWhereItIsHidden) {
  Build(StraightLane(600), {0, 0, -10}, [](Scene& s, TrafficSystem& t) {
    t.spawnRadiusMin = 0;
    t.spawnRadiusMax = t.despawnRadius = 5000;
    t.hiddenDepth = 0.5f;  // hazed out beyond 200 m
    GameObject* cam = s.CreateObject("Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    cam->AddComponent<Camera>()->farClipPlane = 400;
    cam->transform().SetPosition({0, 5, -10});  // down the whole lane
  });
  int hidden = 0;
  for (int step = 0; step < 200; ++step) {
    Steps(1);
    for (int i = 0; i < traffic->carCount(); ++i) {
      const auto c = traffic->car(i);
      // Cars drive along +z, away from the camera, so one found nearer than 200 m must have been
      // spawned there and cannot have driven in from the haze.
      if (!c.active || c.distance + 10 > 200) continue;  // the camera stands 10 m back
      ADD_FAILURE() << "car " << i << " in plain view at " << c.distance << " m";
      // One offender is enough; going on would repeat the failure for many steps.
      return;
    }
  }
  // An empty road would also pass the loop above, so at least one car must have appeared between
  // the haze and the far clip.
  for (int i = 0; i < traffic->carCount(); ++i)
    hidden += traffic->car(i).active && traffic->car(i).distance + 10 < 400;  // in view, in the haze
  EXPECT_GT(hidden, 0);
}

TEST_F(TrafficSystemTest, ThePoolStaysWithinMaxCarsAndPublishesItsCounts) {
  Build(GridLanes(4, 4, 100), {150, 0, 150}, [](Scene&, TrafficSystem& t) { t.maxCars = 5; });
  for (int i = 0; i < 10 * 50; ++i) {
    Steps(1);
    ASSERT_LE(traffic->activeCars(), 5);
  }
  EXPECT_EQ(traffic->poolSize(), 5);
  EXPECT_EQ(traffic->activeCars(), 5);
  // With all five slots active, a spawn on request must be refused and not enlarge the pool.
  EXPECT_FALSE(traffic->SpawnAt(0, 10));
  // The published value must hold an int: std::get throws if the variant contains another type.
  EXPECT_EQ(std::get<int>(engine->inspector().Read("TrafficSystem.activeCars")), 5);
  EXPECT_EQ(std::get<int>(engine->inspector().Read("TrafficSystem.movingCars")), traffic->movingCars());
  EXPECT_EQ(TrafficSystem::MaxCarsForGraphicsLevel(1), 32);
  EXPECT_EQ(TrafficSystem::MaxCarsForGraphicsLevel(2), 48);
}

TEST_F(TrafficSystemTest, CarsGoOnTheLayersContentNamedOrClaimFreeOnes) {
  // Only the wreck name is cleared, so the test covers both paths: traffic cars must use the named
  // layer 10, while wrecks must get a layer the system claims itself.
  LayerMask::SetLayerName(kWreckLayer, "");  // as if no content had named it
  Build(StraightLane(400), {-100, 0, 0}, [](Scene&, TrafficSystem& t) { t.spawnRadiusMin = t.despawnRadius = 5000; });
  ASSERT_TRUE(traffic->SpawnAt(0, 50, 0));
  EXPECT_EQ(traffic->car(0).object->layer(), kTrafficLayer);
  traffic->Wreck(0);
  // Looked up by name because the system picks the number. It must be 8 or higher and must not
  // coincide with the traffic layer.
  int wreck = LayerMask::NameToLayer(TrafficSystem::kWreckLayer);
  EXPECT_GE(wreck, 8);
  EXPECT_NE(wreck, kTrafficLayer);
  EXPECT_EQ(traffic->car(0).object->layer(), wreck);
}

TEST_F(TrafficSystemTest, TheSameSeedGivesTheSameTraffic) {
  auto network = GridLanes(4, 4, 100);
  auto run = [&](uint64_t seed) {
    // The seed has to be set before Build loads the scene, so that the new traffic starts from it.
    // Build also replaces the traffic pointer, so each run reads its own pool.
    engine->scenes().SetSeed(seed);
    Build(network, {150, 0, 150});
    Steps(20 * 50);
    std::vector<float> out;
    for (int i = 0; i < traffic->carCount(); ++i) {
      auto c = traffic->car(i);
      // Lane, distance and speed are recorded for all slots and compared exactly, so even a tiny
      // numerical drift between two runs fails.
      out.insert(out.end(), {static_cast<float>(c.lane), c.distance, c.speed});
    }
    return out;
  };
  auto first = run(7);
  EXPECT_EQ(run(7), first);
  // A different seed must change the outcome; otherwise traffic that ignored the seed would pass.
  EXPECT_NE(run(8), first);
}

TEST_F(TrafficSystemTest, DeactivatingTheRootHidesAndStopsThePool) {
  Build(GridLanes(4, 4, 100), {150, 0, 150});
  Steps(5 * 50);
  ASSERT_GT(traffic->activeCars(), 10);
  int bodies = physics->BodyCount();
  std::vector<float> before;
  // Distances are saved per slot to show that hidden cars stay exactly where they were, not merely
  // that they are invisible.
  for (int i = 0; i < traffic->carCount(); ++i) before.push_back(traffic->car(i).distance);
  traffic->gameObject().SetActive(false);
  Steps(3 * 50);
  EXPECT_LT(physics->BodyCount(), bodies);
  for (int i = 0; i < traffic->carCount(); ++i) {
    EXPECT_FALSE(traffic->car(i).object->activeInHierarchy());
    EXPECT_EQ(traffic->car(i).distance, before[i]);
  }
  traffic->gameObject().SetActive(true);
  Steps(50);
  // The body count must return to its former value: a lower one means bodies were lost while
  // hidden, a higher one that some were added twice.
  EXPECT_EQ(physics->BodyCount(), bodies);
  EXPECT_GT(traffic->movingCars(), 0);
}

TEST_F(TrafficSystemTest, PooledCarsComeFromTheTemplatesAndSpinTheirWheels) {
  GameObject* templ = nullptr;
  Build(StraightLane(400), {-300, 0, 0}, [&](Scene& s, TrafficSystem& t) {
    t.spawnRadiusMin = t.despawnRadius = 5000;
    t.maxCars = 3;
    templ = s.CreateObject("Sedan");
    templ->CreateChild("Body");
    templ->CreateChild("WheelFL");
    // The template is inactive so that it does not stand in the scene as a car itself. It also has
    // no collider or body, so those checked at the end must come from the traffic system.
    templ->SetActive(false);
    t.carTemplates = {templ};
  });
  ASSERT_TRUE(traffic->SpawnAt(0, 10, 10));
  GameObject& car = *traffic->car(0).object;
  EXPECT_EQ(car.name().rfind("Sedan", 0), 0u);
  Transform* wheel = car.transform().Find("WheelFL");
  ASSERT_NE(wheel, nullptr);
  Quat rest = wheel->localRotation();
  Steps(7);
  // For unit quaternions the absolute dot product is 1 when the rotations are equal, whatever
  // their signs. Below 0.999 means the wheel has turned by more than about 5 degrees.
  EXPECT_LT(std::abs(Dot(wheel->localRotation(), rest)), 0.999f);
  EXPECT_NE(car.GetComponent<BoxCollider>(), nullptr);
  EXPECT_TRUE(car.GetComponent<Rigidbody>()->isKinematic);
}

}  // namespace
}  // namespace cw
