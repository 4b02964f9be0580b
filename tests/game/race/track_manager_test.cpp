// Progress along the circuit: it follows the car, never goes back, counts laps on the fixed
// 1,860 m and keeps the target ahead.
#include "game/race/track_manager.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace cw {
namespace {

using game::TrackManager;

// Moves its object along +z each physics step, as the physics moves a car.
class StepMover : public Behaviour<StepMover> {
 public:
  static constexpr std::string_view kTypeName = "StepMover";
  float speed = 0;                                      // m/s
  int ExecutionOrder() const override { return -100; }  // before the tracker reads the step
  void FixedUpdate() override {
    transform().SetPosition(transform().position() + Vec3{0, 0, speed * TimeOf(*this).fixedDeltaTime});
  }
};

// A long straight out along +z 2 km from the origin and back 20 m to the side.
class TrackManagerTest : public testing::EngineFixture {
 protected:
  TrackManager* tracker = nullptr;
  GameObject* car = nullptr;
  Transform* target = nullptr;
  StepMover* mover = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene([&](Scene& s) {
      GameObject* c = s.CreateObject("Circuit");
      auto* circuit = c->AddComponent<game::WaypointManager>();
      circuit->smoothNodes = false;
      for (Vec3 p : {Vec3{500, 0, 0}, Vec3{500, 0, 2000}, Vec3{520, 0, 2000}, Vec3{520, 0, 0}}) {
        GameObject* wp = s.CreateObject("WP", &c->transform());
        wp->transform().SetPosition(p);
        circuit->listWaypointNodes.waypoints.push_back(&wp->transform());
      }
      // 500 m from the origin: a first-frame speed from the origin would be huge.
      car = s.CreateObject("Car");
      car->transform().SetPosition({500, 0, -2});
      target = &s.CreateObject("Target")->transform();
      mover = car->AddComponent<StepMover>();
      tracker = car->AddComponent<TrackManager>();
      tracker->_waypointManager = circuit;
      tracker->_target = target;
    });
  }
  // Drives the car along the straight at `speed` m/s for `seconds`, in frames of 1/fps s.
  void DriveAlong(float speed, float seconds, float fps = 60) {
    mover->speed = speed;
    Frames(static_cast<int>(seconds * fps), 1 / fps);
    mover->speed = 0;
  }
};

TEST_F(TrackManagerTest, FirstFrameSpeedIsNotTheDistanceFromTheOrigin) {
  Frames(1, Time::kFixedDeltaTime);
  EXPECT_LT(tracker->_speed, 0.01f);
  // The target waits 5 m ahead of the progress point (which has not moved yet).
  EXPECT_NEAR(target->position().z, 5.0f, 0.1f);
}

// The tracker follows the car each physics step, so its speed, progress and target do not
// change with the frame rate, down to a slow machine's few frames a second.
TEST_F(TrackManagerTest, SpeedEstimateDoesNotDependOnTheFrameRate) {
  for (float fps : {5.0f, 30.0f, 60.0f, 144.0f}) {
    SetUp();
    DriveAlong(30, 8, fps);
    EXPECT_NEAR(tracker->_speed, 30.0f, 0.5f) << fps << " fps";
    EXPECT_NEAR(tracker->_progressDistance, car->transform().position().z, 1.5f) << fps << " fps";
  }
}

TEST_F(TrackManagerTest, ProgressFollowsTheCarAndNeverGoesBack) {
  DriveAlong(30, 4);
  const float progress = tracker->_progressDistance;
  EXPECT_NEAR(progress, car->transform().position().z, 1.5f);
  DriveAlong(-30, 2);  // reversing
  EXPECT_EQ(tracker->_progressDistance, progress);
  // The target runs ahead by the look-ahead plus the speed term, turned along the road.
  DriveAlong(30, 3);
  EXPECT_GT(target->position().z, tracker->_progressDistance + 5);
  EXPECT_NEAR(target->forward().z, 1.0f, 1e-3f);
}

TEST_F(TrackManagerTest, LapsCountOnTheFixedLapLength) {
  struct Case {
    float progress;
    int lap;
  };
  for (const Case& c : {Case{0, 1}, Case{1859.9f, 1}, Case{1860, 2}, Case{3720, 3}}) {
    tracker->_progressDistance = c.progress;
    EXPECT_EQ(tracker->CurrentLap(), c.lap) << c.progress;
  }
}

}  // namespace
}  // namespace cw
