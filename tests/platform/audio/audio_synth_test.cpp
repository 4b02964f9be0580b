// Synthesised clips: audible, in range, repeatable, and loops that join without a jump.
#include "platform/audio/audio_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace cw {
namespace {

float Peak(const AudioClip& c) {
  float m = 0;
  for (float v : c.data()) m = std::max(m, std::fabs(v));
  return m;
}

float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / s.size()));
}

// The step from the last sample back to the first, against the clip's typical step.
float SeamJump(const AudioClip& c) {
  const auto& d = c.data();
  std::vector<float> steps;
  for (size_t i = 1; i < d.size(); ++i) steps.push_back(std::fabs(d[i] - d[i - 1]));
  std::sort(steps.begin(), steps.end());
  float typical = steps[steps.size() * 99 / 100];
  return std::fabs(d.front() - d.back()) / std::max(typical, 1e-6f);
}

// Normalised autocorrelation at a lag in samples.
float Correlation(const std::vector<float>& s, size_t lag) {
  double num = 0, a = 0, b = 0;
  for (size_t i = 0; i + lag < s.size(); ++i) {
    num += double(s[i]) * s[i + lag];
    a += double(s[i]) * s[i];
    b += double(s[i + lag]) * s[i + lag];
  }
  return static_cast<float>(num / std::sqrt(a * b));
}

struct SynthCase {
  std::string name;
  std::function<std::shared_ptr<AudioClip>()> make;
  float seconds;
  bool loop;
};

class SynthClips : public ::testing::TestWithParam<SynthCase> {};

TEST_P(SynthClips, AudibleWithinRangeRepeatableAndLoopsJoin) {
  const SynthCase& c = GetParam();
  auto clip = c.make();
  EXPECT_NEAR(clip->length(), c.seconds, c.seconds * 0.05f + 0.002f);
  EXPECT_LE(Peak(*clip), 0.9f);
  EXPECT_GT(Rms(clip->data()), 0.02f);
  EXPECT_EQ(clip->data(), c.make()->data());
  if (c.loop) {
    EXPECT_LT(SeamJump(*clip), 1.5f);
  } else {
    EXPECT_LT(std::fabs(clip->data().back()), 0.02f);  // fades out rather than stopping on a click
  }
}

INSTANTIATE_TEST_SUITE_P(
    Synth, SynthClips,
    ::testing::Values(SynthCase{"engine", [] { return SynthEngineHum("engine", 3000); }, 1, true},
                      SynthCase{"skid", [] { return SynthSkidNoise("skid", 1.5f); }, 1.5f, true},
                      SynthCase{"crash", [] { return SynthCrash("crash"); }, 0.9f, false},
                      SynthCase{"click", [] { return SynthClick("click"); }, 0.03f, false},
                      SynthCase{"whoosh", [] { return SynthWhoosh("nitro"); }, 1.2f, false},
                      SynthCase{"tone", [] { return SynthTone("beep", 880, 0.2f, Waveform::Square); }, 0.2f, false},
                      SynthCase{"music", [] { return SynthMusicLoop("loop", 120, 2); }, 4, true}),
    [](const auto& info) { return info.param.name; });

TEST(SynthTest, EngineHumRepeatsAtItsFiringFrequency) {
  // 4 cylinders at 3000 rpm fire 100 times a second.
  auto clip = SynthEngineHum("engine", 3000, 4, 1);
  size_t period = static_cast<size_t>(clip->frequency() / 100);
  EXPECT_GT(Correlation(clip->data(), period * 2), 0.95f);
  EXPECT_LT(Correlation(clip->data(), period / 2), 0.5f);
  // Higher revs, higher note: a shorter period.
  auto high = SynthEngineHum("engine", 6000, 4, 1);
  EXPECT_GT(Correlation(high->data(), period), 0.95f);
}

TEST(SynthTest, MusicLoopLastsItsBarsAndSilentClipsOnlyHaveALength) {
  auto loop = SynthMusicLoop("garage", 112, 4);
  EXPECT_NEAR(loop->length(), 4 * 4 * 60.0f / 112, 1e-3f);
  // Its length is known before its samples are made; they are made when first read.
  EXPECT_FALSE(loop->samplesMade());
  EXPECT_EQ(loop->data().size(), static_cast<size_t>(loop->sampleCount()));
  EXPECT_TRUE(loop->samplesMade());
  auto silent = AudioClip::Silent("intro", 2.5f);
  EXPECT_NEAR(silent->length(), 2.5f, 1e-4f);
  EXPECT_TRUE(silent->data().empty());
  EXPECT_EQ(silent->SampleAt(1.0), 0);
}

// A deferred clip keeps the length it promised, whatever its source makes.
TEST(SynthTest, ADeferredClipIsFittedToItsPromisedLength) {
  auto shorter = AudioClip::Deferred("short", 100, 1000, [] { return std::vector<float>(40, 0.5f); });
  auto longer = AudioClip::Deferred("long", 100, 1000, [] { return std::vector<float>(400, 0.5f); });
  for (const auto& clip : {shorter, longer}) {
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    EXPECT_EQ(clip->data().size(), 100u);
  }
  EXPECT_EQ(shorter->SampleAt(0.02), 0.5f);
  EXPECT_EQ(shorter->SampleAt(0.06), 0.0f);  // past what the source made: silence
}

}  // namespace
}  // namespace cw
