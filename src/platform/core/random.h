#pragma once
#include <cstdint>

namespace cw {

// The one source of randomness. Each scene owns one, seeded when the scene loads (from a fixed
// seed, or the one a script asked for), so a scripted run of a scene repeats exactly whatever
// ran before it. SplitMix64 seeds a xoshiro128** state: small, fast and the same everywhere.
class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 0x5eed'ca7'0001ull;

  explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint32_t NextU32();
  // [0, 1)
  float Value();
  // [min, max): integers never reach max (an empty range gives min).
  int Range(int min, int max);
  // [min, max]
  float Range(float min, float max);
  bool Chance(float probability) { return Value() < probability; }

 private:
  uint64_t seed_ = 0;
  uint32_t s_[4] = {};
};

// Classic 2-D gradient noise in about [0, 1] (0.5 at integer lattice points), the same for a given
// (x, y) in every run; smooth enough for hills, clouds and camera wobble.
float PerlinNoise(float x, float y);

}  // namespace cw
