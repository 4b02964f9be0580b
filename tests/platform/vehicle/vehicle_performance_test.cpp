// The stock car (300 N·m, 1,400 kg, all-wheel drive, 220 km/h) driven headless on flat ground.
#include <cstdio>

#include "vehicle_world.h"

namespace cw {
namespace {

class VehiclePerformance : public testing::VehicleWorld {};

TEST_F(VehiclePerformance, ReachesHundredInAPlausibleTime) {
  BuildWorld();
  float t = GasUntil(100, 20);
  std::printf("0-100 km/h: %.2f s (300 N.m, 1400 kg, AWD)\n", t);
  // The lower bound also catches a timeout, for which GasUntil returns -1.
  EXPECT_GT(t, 4.0f);
  EXPECT_LT(t, 9.0f);
}

// The catalogue's torque and top speed reach the controller divided by 1.4 and 1.2.
TEST_F(VehiclePerformance, CatalogueRangeGivesPlausibleCars) {
  struct Entry {
    float torque, topSpeed;
  } catalogue[] = {{300, 180}, {500, 250}, {700, 330}};
  // Larger than any possible time, so the first car passes the comparison. The entries must stay
  // in order of rising torque, since each has to beat the one before.
  float previous = 1e9f;
  for (const Entry& e : catalogue) {
    BuildWorld([&](VehicleController& c) {
      // The first entry, 300 and 180, becomes about 214 N·m and 150 km/h.
      c.maxEngineTorque = e.torque / 1.4f;
      c.maxSpeed = e.topSpeed / 1.2f;
    });
    float t = GasUntil(100, 20);
    std::printf("catalogue %.0f / %.0f -> %.0f N.m / %.0f km/h: 0-100 in %.2f s\n", e.torque, e.topSpeed,
                vc->maxEngineTorque, vc->maxSpeed, t);
    EXPECT_GT(t, 3.5f);
    EXPECT_LT(t, 12.0f);
    EXPECT_LT(t, previous);  // more torque, quicker
    previous = t;
  }
}

TEST_F(VehiclePerformance, TopSpeedHoldsWithinTwoPercentOfTheSetting) {
  for (float top : {150.0f, 220.0f, 275.0f}) {
    BuildWorld([&](VehicleController& c) { c.maxSpeed = top; });
    vc->gasInput = 1;
    // Long enough to level off. Even at 275 km/h, 75 s covers under 5.8 km, and the strip leaves
    // about 11.8 km ahead of the start.
    Drive(70);
    float reached = vc->Speed();
    Drive(5);
    std::printf("top speed %.0f: %.1f km/h\n", top, vc->Speed());
    EXPECT_NEAR(reached, top, top * 0.02f);
    // The second reading, 5 s later, shows that the speed is held and not just passed through; at
    // 150 km/h the margin is 3 km/h.
    EXPECT_NEAR(vc->Speed(), top, top * 0.02f);
    EXPECT_EQ(vc->CurrentGear(), vc->TotalGears() - 1);
  }
}

TEST_F(VehiclePerformance, TorqueAndTopSpeedTakeEffectAtOnce) {
  // Measured past the traction-limited low gears, where torque is what limits the pull.
  BuildWorld();
  ASSERT_GT(GasUntil(100), 0);
  float v0 = vc->Speed();
  Drive(1);
  float gainedStock = vc->Speed() - v0;

  // A fresh car repeats the same run-up, so the two one-second gains differ only by the torque set
  // at 100 km/h.
  BuildWorld();
  ASSERT_GT(GasUntil(100), 0);
  vc->maxEngineTorque = 600;
  v0 = vc->Speed();
  Drive(1);
  EXPECT_GT(vc->Speed() - v0, gainedStock * 1.2f);

  // A lower top speed mid-run: the engine stops pulling and the car falls back to it.
  vc->maxSpeed = vc->Speed() - 20;
  Drive(15);
  EXPECT_LT(vc->Speed(), vc->maxSpeed + 1.5f);
  // The car must settle near the new limit: the engine has to pull again there instead of letting
  // it coast on down.
  EXPECT_GT(vc->Speed(), vc->maxSpeed - 4);
}

TEST_F(VehiclePerformance, BrakesFromHundredInAPlausibleDistance) {
  BuildWorld();
  ASSERT_GT(GasUntil(100), 0);
  float d = BrakeToStop();
  std::printf("100-0 km/h: %.1f m without ABS\n", d);
  EXPECT_GT(d, 30);
  EXPECT_LT(d, 80);
}

TEST_F(VehiclePerformance, AbsShortensTheStopOnASlipperySurface) {
  // The ground has no friction material; the same low grip comes from the tyres' stiffness.
  float distance[2];
  for (bool abs : {false, true}) {
    BuildWorld([&](VehicleController& c) {
      c.useABS = abs;
      for (VehicleWheel& w : c.wheels) w.forwardStiffness = w.sidewaysStiffness = 0.3f;
    });
    // Low grip slows both the launch and the stop, hence the longer time limits here and in
    // BrakeToStop.
    ASSERT_GT(GasUntil(80, 40), 0);
    distance[abs] = BrakeToStop(60);
  }
  std::printf("80-0 km/h on low grip: %.1f m without ABS, %.1f m with\n", distance[0], distance[1]);
  EXPECT_LT(distance[1], distance[0] * 0.9f);
}

TEST_F(VehiclePerformance, NitroRaisesAccelerationAndDrainsTheTank) {
  float gained[2];
  for (bool nitro : {false, true}) {
    BuildWorld([&](VehicleController& c) {
      // Nitro is fitted in both runs, so the boost input is the only difference between them.
      c.useNitro = true;
      c.nitroAmount = 100;
    });
    ASSERT_GT(GasUntil(60), 0);
    float v0 = vc->Speed();
    if (nitro) vc->boostInput = 0.5f + 1.51f;
    Drive(3);
    gained[nitro] = vc->Speed() - v0;
    if (nitro) {
      EXPECT_TRUE(vc->IsBoosting());
      // Consumption is per second, so 3 s of boost takes three times that amount, with one unit of
      // tolerance for steps at the edges.
      EXPECT_NEAR(vc->nitroAmount, 100 - 3 * vc->nitroConsumption, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(vc->nitroAmount, 100);
    }
  }
  EXPECT_GT(gained[1], gained[0] * 1.25f);
}

TEST_F(VehiclePerformance, BoostNeedsNitroGasAndAFullishTank) {
  struct Case {
    const char* name;
    bool useNitro;
    float amount;
    float gas;
    bool boosts;
  } cases[] = {
      {"nitro fitted", true, 50, 1, true},
      {"no nitro fitted", false, 50, 1, false},
      {"empty tank", true, 0, 1, false},
      {"no gas", true, 50, 0, false},
  };
  for (const Case& c : cases) {
    BuildWorld([&](VehicleController& v) {
      v.useNitro = c.useNitro;
      v.nitroAmount = c.amount;
    });
    vc->gasInput = c.gas;
    vc->boostInput = 2;
    Drive(0.5f);
    EXPECT_EQ(vc->IsBoosting(), c.boosts) << c.name;
    if (!c.boosts) {
      // A refused boost must not use up any nitro.
      EXPECT_FLOAT_EQ(vc->nitroAmount, c.amount) << c.name;
    }
  }
}

TEST_F(VehiclePerformance, EmptyingTheTankEndsTheBoost) {
  BuildWorld([](VehicleController& c) {
    c.useNitro = true;
    c.nitroAmount = 6;
  });
  vc->gasInput = 1;
  vc->boostInput = 1.51f;
  Drive(0.25f);
  EXPECT_TRUE(vc->IsBoosting());
  Drive(1);
  EXPECT_FLOAT_EQ(vc->nitroAmount, 0);
  // Gas and boost are still held, so it is the empty tank that ends the boost. The amount stops at
  // exactly 0 and does not go negative.
  EXPECT_FALSE(vc->IsBoosting());
}

TEST_F(VehiclePerformance, TurboAddsPullOnceSpooled) {
  float gained[2];
  for (bool turbo : {false, true}) {
    BuildWorld([&](VehicleController& c) {
      c.useTurbo = turbo;
      c.turboBoostScale = 0.5f;
    });
    // The run up to 50 km/h also gives the turbo time to spool before the gain is measured.
    ASSERT_GT(GasUntil(50), 0);
    float v0 = vc->Speed();
    Drive(2);
    gained[turbo] = vc->Speed() - v0;
  }
  EXPECT_GT(gained[1], gained[0] * 1.15f);
  // The loop ends with the turbo run, so vc is the turbo car here; swapping the order would break
  // this check.
  EXPECT_GT(vc->TurboPressure(), 0.5f);
}

}  // namespace
}  // namespace cw
