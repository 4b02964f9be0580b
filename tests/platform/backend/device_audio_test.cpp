// Mixing the sources' voices into the device's stereo blocks, without a device.
#include "platform/backend/device_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_synth.h"

namespace cw {
namespace {

constexpr int kRate = 48000;

class DeviceAudioTest : public ::testing::Test {
 protected:
  DeviceAudio audio{nullptr, kRate};
  std::shared_ptr<AudioClip> tone = SynthTone("tone", 441, 1.0f, Waveform::Sine, 44100);

  AudioVoice Voice(double position, float gain = 1, float pan = 0, bool loop = true) {
    return {tone, position, gain, 1, pan, loop, ObjectId{1, 1}};
  }
  // Mixes `frames` of one voice whose source is now at `position`.
  const std::vector<float>& Mix(const AudioVoice& v, int frames = 800) {
    audio.Render({v}, frames / static_cast<float>(kRate), frames);
    return audio.lastBlock();
  }
  static float Peak(const std::vector<float>& block, int channel) {
    float p = 0;
    for (size_t i = channel; i < block.size(); i += 2) p = std::max(p, std::fabs(block[i]));
    return p;
  }
};

TEST_F(DeviceAudioTest, ASteadyVoiceIsContinuousAcrossBlocks) {
  double position = 0;
  float last = 0;
  Mix(Voice(position));
  for (int block = 0; block < 20; ++block) {
    last = audio.lastBlock()[audio.lastBlock().size() - 2];
    position += 800.0 / kRate;
    const auto& next = Mix(Voice(position));
    // A 441 Hz sine moves at most 2π·441/48000 of its peak between samples.
    EXPECT_LT(std::fabs(next[0] - last), 0.07f) << "block " << block;
  }
  EXPECT_EQ(audio.activeVoices(), 1);
}

TEST_F(DeviceAudioTest, PanningPutsTheSoundOnOneSide) {
  Mix(Voice(0, 1, -1));
  const auto& left = Mix(Voice(800.0 / kRate, 1, -1));
  EXPECT_GT(Peak(left, 0), 0.5f);
  EXPECT_LT(Peak(left, 1), 0.01f);
}

TEST_F(DeviceAudioTest, AHeldSourceFadesOutAndWaitsWhereItWas) {
  Mix(Voice(0.25));
  Mix(Voice(0.25 + 800.0 / kRate));
  Mix(Voice(0.25 + 800.0 / kRate));  // the position stopped: the listener is paused
  const auto& silent = Mix(Voice(0.25 + 800.0 / kRate));
  EXPECT_LT(Peak(silent, 0), 1e-6f);
  EXPECT_EQ(audio.activeVoices(), 1);
}

TEST_F(DeviceAudioTest, ARestartedClipStartsAgainFromItsBeginning) {
  Mix(Voice(0.5, 1, 0, false));
  Mix(Voice(0.5 + 800.0 / kRate, 1, 0, false));
  // Play() again: the source jumps back to 0, far from where this voice was.
  Mix(Voice(0.0, 1, 0, false));
  EXPECT_EQ(audio.activeVoices(), 1);
  const auto& block = Mix(Voice(800.0 / kRate, 1, 0, false));
  EXPECT_GT(Peak(block, 0), 0.3f);
}

TEST_F(DeviceAudioTest, AStoppedSourceIsDroppedAndLoudVoicesAreSoftLimited) {
  Mix(Voice(0));
  audio.Render({}, 800.0f / kRate, 800);
  EXPECT_EQ(audio.activeVoices(), 0);
  std::vector<AudioVoice> crowd;
  for (int i = 0; i < 8; ++i) crowd.push_back({tone, 0, 1, 1, 0, true, ObjectId{static_cast<uint32_t>(i + 2), 1}});
  audio.Render(crowd, 800.0f / kRate, 800);
  audio.Render(crowd, 800.0f / kRate, 800);
  EXPECT_LT(Peak(audio.lastBlock(), 0), 4.0f);
}

}  // namespace
}  // namespace cw
