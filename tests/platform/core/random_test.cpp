// The scene's random source: the same seed gives the same run, ranges hold their bounds.
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace cw {
namespace {

// These tests pin what scenes may rely on from their random source: equal seeds give equal
// sequences, ranges keep their bounds, and each scene load starts the sequence again. Seeds are
// fixed, so a failure repeats on every run. The noise function takes no generator and depends only
// on its coordinates.
TEST(Random, TheSameSeedRepeatsAndAnotherSeedDiffers) {
  Random a(42), b(42), c(43);
  std::vector<uint32_t> va, vb, vc;
  for (int i = 0; i < 64; ++i) {
    va.push_back(a.NextU32());
    vb.push_back(b.NextU32());
    vc.push_back(c.NextU32());
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
}

TEST(Random, RangesStayInsideTheirBounds) {
  Random r(7);
  int seen[5] = {};
  for (int i = 0; i < 10000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[v + 2];
    // The int range leaves out its upper bound, while the float range may return it.
    const float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    const float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
  // 10000 draws over five values average 2000 each, so 1700 allows a 15 percent shortfall.
  for (int n : seen) EXPECT_GT(n, 1700);  // every value drawn about a fifth of the time
  EXPECT_EQ(r.Range(4, 4), 4);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.Range(9, 2), 9);
}

TEST(Random, EverySceneLoadReseedsFromTheManagersSeed) {
  Engine engine;
  engine.scenes().Register("A", [](Scene&) {});
  engine.scenes().SetSeed(1234);
  engine.LoadSceneNow("A");
  const uint32_t first = engine.activeScene()->random().NextU32();
  // Moves the sequence on, so a match after the reload can come only from reseeding.
  engine.activeScene()->random().NextU32();
  engine.LoadSceneNow("A");
  EXPECT_EQ(engine.activeScene()->random().NextU32(), first);
  EXPECT_EQ(engine.activeScene()->random().seed(), 1234u);
}

TEST(PerlinNoise, IsSmoothAndRepeatable) {
  // Gradient noise is zero at whole coordinates, which is the middle of the 0 to 1 range.
  EXPECT_FLOAT_EQ(PerlinNoise(3, 5), 0.5f);
  EXPECT_EQ(PerlinNoise(1.37f, 8.2f), PerlinNoise(1.37f, 8.2f));
  float lo = 1, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    const float x = i * 0.0137f, y = i * 0.021f;
    const float n = PerlinNoise(x, y);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f);
  }
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
}

}  // namespace
}  // namespace cw
