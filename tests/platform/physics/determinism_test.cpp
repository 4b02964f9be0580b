// A scripted 30 s drive repeats bit for bit: its trajectory hash is pinned. A change to the
// physics that moves this number is a change every replay and tuned value will feel.
#include <bit>
#include <cmath>
#include <cstdint>

#include "physics_fixture.h"

namespace cw {
namespace {

class DeterminismTest : public testing::PhysicsFixture {
 protected:
  static void Mix(uint64_t& h, float v) {
    uint32_t bits = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  }

  // A fresh engine and scene each time, so nothing carries over between runs.
  uint64_t Drive() {
    engine.reset();
    EngineFixture::SetUp();
    physics = engine->AddSystem(std::make_unique<PhysicsSystem>());
    Car car;
    LoadScene([&](Scene& s) {
      Ground(s, 2000, 40);
      for (int i = 0; i < 6; ++i) Box(s, "Crate", {2.0f * i - 5, 0.5f, 120}, {1, 1, 1}, 80);
      car = MakeCar(s, {0, 0.7f, 0});
    });
    uint64_t h = 14695981039346656037ull;
    for (int step = 0; step < 1500; ++step) {
      float t = step * Time::kFixedDeltaTime;
      float torque = 0, brake = 0, steer = 0;
      if (t < 8) {
        torque = 600;
      } else if (t < 10) {
        brake = 2000;
      } else if (t < 20) {
        torque = 400;
        steer = 12 * std::sin((t - 10) * 0.8f);
      } else if (t < 26) {
        torque = 800;
        steer = 20;
      } else {
        brake = 600;
      }
      float rear = t >= 22 && t < 26 ? 0.5f : 0.75f;  // burned tyres for a while
      for (int i = 0; i < 4; ++i) {
        WheelCollider* w = car.wheels[i];
        w->motorTorque = torque;
        w->brakeTorque = brake;
        if (i < 2) w->steerAngle = steer;
        if (i >= 2) w->sidewaysFriction.stiffness = rear;
      }
      Steps(1);
      Vec3 p = car.root->transform().position();
      Quat q = car.root->transform().rotation();
      for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Mix(h, v);
    }
    return h;
  }
};

TEST_F(DeterminismTest, ScriptedDriveRepeatsBitForBit) {
  uint64_t first = Drive();
  uint64_t second = Drive();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, 0x256425f1ea35cdedull) << std::hex << first;
}

}  // namespace
}  // namespace cw
