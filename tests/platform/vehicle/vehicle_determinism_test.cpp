// A scripted drive repeats bit for bit: its trajectory hash is pinned.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "vehicle_world.h"

namespace cw {
namespace {

class VehicleDeterminism : public testing::VehicleWorld {
 protected:
  static void Mix(uint64_t& h, float v) {
    h ^= std::bit_cast<uint32_t>(v);
    h *= 1099511628211ull;
  }

  // 20 s: launch, weave, brake, a handbrake flick, nitro, reverse.
  uint64_t ScriptedDrive() {
    BuildWorld([](VehicleController& c) {
      c.useNitro = true;
      c.useABS = true;
      c.useESP = c.useTCS = true;
    });
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < 1000; ++i) {
      float t = i * kStep;
      vc->gasInput = t < 12 ? 1.0f : 0.0f;
      vc->steerInput = t > 3 && t < 9 ? std::sin(t * 1.7f) * 0.8f : 0.0f;
      vc->handbrakeInput = t > 9.5f && t < 10.2f ? 1.0f : 0.0f;
      vc->boostInput = t > 5 && t < 7 ? 2.0f : 1.0f;
      vc->brakeInput = t > 12 ? 1.0f : 0.0f;
      Steps(1);
      Vec3 p = body->position();
      Quat q = body->rotation();
      for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, vc->EngineRPM()}) Mix(h, v);
    }
    return h;
  }
};

// Any change to the controller's or the physics' arithmetic moves the hash: re-pin it then, after
// checking the drive still looks right.
TEST_F(VehicleDeterminism, ScriptedDriveHashIsPinned) {
  uint64_t first = ScriptedDrive();
  uint64_t second = ScriptedDrive();
  std::printf("trajectory hash %016llx\n", static_cast<unsigned long long>(first));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, 0x49e8656178086f75ull);
}

}  // namespace
}  // namespace cw
