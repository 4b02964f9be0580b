// The race drivetrain: gears, grip by gear, the grid hold, and configurations with few ratios.
#include <cmath>

#include "platform/audio/audio_source.h"
#include "race_car_fixture.h"

namespace cw {
namespace {

using game::CarEngine;

class CarEngineTest : public testing::RaceCarFixture {};

// Early shifts, so the top gear comes within the test ground.
void ShiftEarly(CarEngine& e) {
  e._autoRPMChangeUp = 2500;
  e._autoRPMChangeDown = 1000;
}

TEST_F(CarEngineTest, AcceleratesThroughTheGearsToTheTopOne) {
  BuildCar(ShiftEarly);
  int highest = 0;
  for (int i = 0; i < 60 * 50; ++i) {
    Drive(1, 1);
    highest = std::max(highest, engineOfCar->_currentGear);
  }
  EXPECT_EQ(highest, 5);
  EXPECT_GT(engineOfCar->GetCurrentMPS(), 30.0f);
  EXPECT_NEAR(engineOfCar->GetCurrentKPH(), engineOfCar->GetCurrentMPS() * 4.6f, 1e-3f);
}

// The top gear is the last ratio when fewer than six are set, so an upshift never reads past
// the end of the ratios; with more than six the box still stops at index 5.
TEST_F(CarEngineTest, TopGearFollowsTheRatiosUpToIndexFive) {
  struct Case {
    std::vector<float> ratios;
    int top;
  };
  for (const Case& c :
       {Case{{2.3f, 1.5f, 1.0f}, 2}, Case{{2.3f}, 0}, Case{{2.3f, 1.78f, 1.3f, 1.0f, 0.74f, 0.5f, 0.4f}, 5}}) {
    BuildCar([&](CarEngine& e) {
      ShiftEarly(e);
      e._gearRatios = c.ratios;
    });
    EXPECT_EQ(engineOfCar->TopGear(), c.top);
    int highest = 0;
    for (int i = 0; i < 60 * 50; ++i) {
      Drive(1, 1);
      highest = std::max(highest, engineOfCar->_currentGear);
    }
    EXPECT_EQ(highest, c.top) << c.ratios.size() << " ratios";
  }
}

// No ratios at all: no division by zero in the grip, no torque, and the car stays put.
TEST_F(CarEngineTest, NoRatiosDrivesNothingAndStaysFinite) {
  BuildCar([](CarEngine& e) { e._gearRatios.clear(); });
  Drive(1, 200);
  EXPECT_TRUE(std::isfinite(engineOfCar->_forwardsWFC.stiffness));
  EXPECT_EQ(engineOfCar->_forwardsWFC.stiffness, 1.0f);
  EXPECT_EQ(engineOfCar->_currentGear, 0);
  EXPECT_LT(car.body->velocity().Length(), 0.05f);
}

TEST_F(CarEngineTest, ForwardGripGrowsWithTheGear) {
  BuildCar();
  Drive(0, 2);
  EXPECT_NEAR(engineOfCar->_forwardsWFC.stiffness, 0.375f, 1e-6f);  // gear 0 of six
  engineOfCar->_currentGear = 5;
  Drive(0, 1);
  EXPECT_NEAR(engineOfCar->_forwardsWFC.stiffness, 1.0f, 1e-6f);
}

TEST_F(CarEngineTest, HeldOnTheGridItOnlyRevsWithTheThrottle) {
  BuildCar([](CarEngine& e) { e._start = false; });
  for (auto [throttle, rpm] : {std::pair{1.0f, 4500.0f}, {0.5f, 2250.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}}) {
    Drive(throttle, 1);
    EXPECT_FLOAT_EQ(engineOfCar->GetCurrentRPM(), rpm) << throttle;
  }
  Drive(1, 100);
  EXPECT_LT(car.body->velocity().Length(), 0.05f);
}

TEST_F(CarEngineTest, SidewaysOverrideLastsOneStep) {
  BuildCar();
  Drive(0, 2);
  engineOfCar->SetSidewaysStiffnessOverride(0.5f);
  Drive(0, 1);
  EXPECT_FLOAT_EQ(car.wheels[0]->sidewaysFriction.stiffness, 0.5f);
  Drive(0, 1);
  EXPECT_FLOAT_EQ(car.wheels[0]->sidewaysFriction.stiffness, 2.5f);
}

TEST_F(CarEngineTest, OppositeThrottleBrakesToAStop) {
  BuildCar();
  Drive(1, 8 * 50);
  const float speed = engineOfCar->GetCurrentMPS();
  ASSERT_GT(speed, 15.0f);
  int steps = 0;
  while (engineOfCar->GetCurrentMPS() > 0.5f && steps < 20 * 50) {
    Drive(-1, 1);
    ++steps;
  }
  // Well over half a g.
  EXPECT_LT(static_cast<float>(steps) * Time::kFixedDeltaTime, speed / 5.0f);
  EXPECT_GT(car.wheels[0]->brakeTorque, 0.0f);
}

TEST_F(CarEngineTest, PlayerSteeringNarrowsWithSpeed) {
  struct Case {
    bool player;
    float speedMps;
    float steer;  // degrees at full lock
  };
  for (const Case& c :
       {Case{true, 0, 30}, Case{true, 20 / CarEngine::kMphFactor, 15}, Case{false, 20 / CarEngine::kMphFactor, 30}}) {
    BuildCar([&](CarEngine& e) { e._isPlayer = c.player; });
    Steps(1);
    car.body->SetVelocity({0, 0, c.speedMps});
    engineOfCar->GetInput(1, 0, 0, 0);
    EXPECT_NEAR(engineOfCar->_steer, c.steer, 0.01f) << c.player << " at " << c.speedMps;
    EXPECT_NEAR(car.wheels[1]->steerAngle, c.steer, 0.01f);
  }
}

// A locked wheel sliding along leaves a shown skid mark and plays one skid sound for the car.
TEST_F(CarEngineTest, ASlidingWheelLaysAMarkAndPlaysTheSkidSound) {
  GameObject* markTemplate = nullptr;
  BuildCar([&](CarEngine& e) {
    markTemplate = e.gameObject().CreateChild("SkidTrail");
    markTemplate->SetActive(false);
    auto* sound = e.gameObject().CreateChild("Skid")->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    for (size_t i = 0; i < 4; ++i) {
      auto* fx = car.wheels[i]->gameObject().AddComponent<game::WheelEffects>();
      fx->skidTrailPrefab = markTemplate;
      fx->skidSound = sound;
      Ref<game::WheelEffects>* slots[4] = {&e._wheelEffects_Fl, &e._wheelEffects_Fr, &e._wheelEffects_Rl,
                                           &e._wheelEffects_Rr};
      *slots[i] = fx;
    }
  });
  Steps(20);
  car.body->SetVelocity({0, 0, 25});
  for (WheelCollider* w : car.wheels) w->brakeTorque = 1e6f;
  engineOfCar->_start = false;  // keep the brakes as set
  Steps(3);
  engineOfCar->GetInput(0, 0, 0, 0);
  int marks = 0, playing = 0;
  for (auto* fx : engine->activeScene()->FindObjectsOfType<game::WheelEffects>()) {
    playing += fx->PlayingAudio() ? 1 : 0;
    marks += fx->skidding() ? 1 : 0;
  }
  EXPECT_EQ(marks, 4);
  EXPECT_EQ(playing, 1);
  int shownMarks = 0;
  for (const auto& root : engine->activeScene()->roots())
    if (root->name() == "SkidTrail" && root->activeSelf()) ++shownMarks;
  EXPECT_EQ(shownMarks, 4);
}

}  // namespace
}  // namespace cw
