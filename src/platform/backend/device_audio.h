#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"  // audio_mixer.h needs it complete
#include "platform/audio/audio_mixer.h"

namespace cw {

class Engine;
class SdlAudioOutput;

// Plays the engine's audio sources on the sound device. Each frame it takes the sounding voices
// from the AudioMixer (which owns the playback positions, headless or not) and renders enough
// stereo samples to keep the device's queue filled. Each voice keeps its own cursor so the sound
// is continuous between frames; it re-syncs when the source jumps (a restart, a seek), and holds
// while the source's position holds (a paused listener).
class DeviceAudio {
 public:
  // `output` null: the mixing runs without a device (tests), producing into `lastBlock()`.
  explicit DeviceAudio(SdlAudioOutput* output, int sampleRate = 48000);

  void Mix(Engine& engine, float frameSeconds);
  // Renders `frames` of the given voices into interleaved stereo (the core of Mix, for tests).
  void Render(const std::vector<AudioVoice>& voices, float frameSeconds, int frames);
  const std::vector<float>& lastBlock() const { return block_; }
  int activeVoices() const { return static_cast<int>(voices_.size()); }
  int sampleRate() const { return rate_; }

 private:
  struct Voice {
    uint64_t source = 0;
    const AudioClip* clip = nullptr;
    std::shared_ptr<AudioClip> keep;  // the clip stays alive while its tail plays
    double cursor = 0;                // s into the clip
    double lastPosition = -1;         // the source's position last frame
    float gain = 0;                   // the gain the last block ended on, for a click-free ramp
    bool seen = false;
  };
  Voice* Match(const AudioVoice& v, double tolerance);
  void RenderVoice(Voice& voice, const AudioVoice& data, bool held, int frames);

  SdlAudioOutput* output_;
  int rate_;
  std::vector<Voice> voices_;
  std::vector<AudioVoice> incoming_;
  std::vector<float> block_;
};

}  // namespace cw
