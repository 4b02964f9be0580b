#include "platform/backend/device_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl_audio_output.h"
#include "platform/core/engine.h"

namespace cw {

namespace {
constexpr double kResyncSeconds = 0.25;  // further off than this, the cursor jumps to the source
}

DeviceAudio::DeviceAudio(SdlAudioOutput* output, int sampleRate)
    : output_(output), rate_(output ? output->sampleRate() : sampleRate) {}

void DeviceAudio::Mix(Engine& engine, float frameSeconds) {
  AudioMixer* mixer = AudioMixer::Find(engine);
  if (mixer) {
    mixer->CollectVoices(engine, incoming_);
  } else {
    incoming_.clear();
  }
  int frames = static_cast<int>(std::lround(frameSeconds * rate_));
  if (output_) {
    // Keep about two frames (and at least 45 ms) queued so a slow frame does not run the card dry.
    int target = std::clamp(static_cast<int>(rate_ * (2 * frameSeconds + 0.02f)), rate_ * 45 / 1000, rate_ / 4);
    frames = std::max(0, target - output_->QueuedFrames());
  }
  Render(incoming_, frameSeconds, frames);
  if (output_ && frames > 0) output_->Queue(block_.data(), frames);
}

DeviceAudio::Voice* DeviceAudio::Match(const AudioVoice& v, double tolerance) {
  Voice* best = nullptr;
  double bestDistance = tolerance;
  for (auto& voice : voices_) {
    if (voice.seen || voice.source != v.source.Packed() || voice.clip != v.clip.get()) continue;
    double d = std::fabs(voice.cursor - v.position);
    if (v.loop && v.clip->length() > 0) d = std::min(d, v.clip->length() - d);
    if (d <= bestDistance) {
      best = &voice;
      bestDistance = d;
    }
  }
  return best;
}

void DeviceAudio::Render(const std::vector<AudioVoice>& incoming, float frameSeconds, int frames) {
  block_.assign(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
  for (auto& v : voices_) v.seen = false;
  double tolerance = kResyncSeconds + 2.0 * frameSeconds + static_cast<double>(frames) / rate_;
  for (const AudioVoice& data : incoming) {
    if (!data.clip || data.clip->data().empty()) continue;
    // A source's clip and its one-shots of the same clip are told apart by where they are.
    Voice* voice = Match(data, tolerance);
    bool held = false;
    if (!voice) {
      voices_.push_back({data.source.Packed(), data.clip.get(), data.clip, data.position, -1, 0, false});
      voice = &voices_.back();
    } else {
      held = frameSeconds > 0 && voice->lastPosition == data.position;
    }
    voice->seen = true;
    voice->lastPosition = data.position;
    RenderVoice(*voice, data, held, frames);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
  // Soft limit instead of hard clipping when many sounds pile up.
  for (float& s : block_) s = s / (1.0f + std::fabs(s) * 0.25f);
}

void DeviceAudio::RenderVoice(Voice& voice, const AudioVoice& data, bool held, int frames) {
  const AudioClip& clip = *data.clip;
  const std::vector<float>& samples = clip.data();
  const double count = static_cast<double>(samples.size());
  float target = held ? 0.0f : Clamp01(data.gain);
  if (held && voice.gain == 0) return;  // held and already faded out: the cursor waits
  // Equal-power pan, unity in the middle.
  float angle = (Clamp(data.pan, -1.0f, 1.0f) + 1) * 0.25f * kPi;
  float left = std::cos(angle) * 1.41421356f, right = std::sin(angle) * 1.41421356f;
  double step = std::max(0.0f, data.pitch) * clip.frequency() / static_cast<double>(rate_);
  double x = voice.cursor * clip.frequency();
  float gain = voice.gain, gainStep = frames > 0 ? (target - voice.gain) / frames : 0;
  for (int i = 0; i < frames; ++i) {
    if (x >= count) {
      if (!data.loop) break;
      x = std::fmod(x, count);
    }
    auto k = static_cast<size_t>(x);
    float t = static_cast<float>(x - static_cast<double>(k));
    float next = k + 1 < samples.size() ? samples[k + 1] : (data.loop ? samples[0] : 0.0f);
    float s = (samples[k] + (next - samples[k]) * t) * gain;
    block_[2 * i] += s * left;
    block_[2 * i + 1] += s * right;
    gain += gainStep;
    x += step;
  }
  voice.gain = target;
  voice.cursor = x / clip.frequency();
}

}  // namespace cw
