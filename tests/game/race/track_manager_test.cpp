// Progress along the circuit: it follows the car, never goes back, counts laps on the fixed
// 1,860 m and keeps the target ahead.
#include "game/race/track_manager.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace cw {
namespace {

using game::TrackManager;

// A long straight out along +z 2 km from the origin and back 20 m to the side.
class TrackManagerTest : public testing::EngineFixture {
 protected:
  TrackManager* tracker = nullptr;
  GameObject* car = nullptr;
  Transform* target = nullptr;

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
      tracker = car->AddComponent<TrackManager>();
      tracker->_waypointManager = circuit;
      tracker->_target = target;
    });
  }
  // Moves the car along the straight at `speed` m/s for `seconds`.
  void DriveAlong(float speed, float seconds, float fps = 60) {
    const int frames = static_cast<int>(seconds * fps);
    for (int i = 0; i < frames; ++i) {
      car->transform().SetPosition(car->transform().position() + Vec3{0, 0, speed / fps});
      Frames(1, 1 / fps);
    }
  }
};

TEST_F(TrackManagerTest, FirstFrameSpeedIsNotTheDistanceFromTheOrigin) {
  Frames(1);
  EXPECT_LT(tracker->_speed, 0.01f);
  // The target waits 5 m ahead of the progress point (which has not moved yet).
  EXPECT_NEAR(target->position().z, 5.0f, 0.1f);
}

// The estimate divides each frame's distance by that frame's time, so it reads the true speed
// at any frame rate (not the distance over the physics step).
TEST_F(TrackManagerTest, SpeedEstimateDoesNotDependOnTheFrameRate) {
  for (float fps : {30.0f, 60.0f, 144.0f}) {
    SetUp();
    DriveAlong(30, 8, fps);
    EXPECT_NEAR(tracker->_speed, 30.0f, 0.5f) << fps << " fps";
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
