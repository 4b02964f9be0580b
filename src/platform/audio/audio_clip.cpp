/*
 * Keeps a clip's length apart from its samples, so the duration is known even when the sound is
 * still to be made or there is none. Silent and Deferred start from an empty clip and then set
 * sampleCount_ themselves. Reads of the samples go through MakeSamples, which runs a waiting
 * source once and does nothing afterwards.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace cw {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : Asset(std::move(name)),
      data_(std::move(samples)),
      frequency_(std::max(frequency, 1)),
      sampleCount_(static_cast<int>(data_.size())) {}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, frequency);
  // Rounds with the clip's own frequency_, which the constructor has raised to at least 1: 0.5 s
  // at 22050 gives 11025.
  clip->sampleCount_ =
      std::max(0, static_cast<int>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(clip->frequency_))));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int sampleCount, int frequency, SampleSource make) {
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{}, frequency);
  clip->sampleCount_ = std::max(sampleCount, 0);
  clip->make_ = std::move(make);
  return clip;
}

void AudioClip::MakeSamples() const {
  if (!make_) return;
  // Taken out and cleared before the call, so the source runs once and its captures are freed on
  // return.
  SampleSource make = std::move(make_);
  make_ = nullptr;
  data_ = make();
  // The length was promised up front: what the source makes is fitted to it.
  data_.resize(static_cast<size_t>(sampleCount_), 0.0f);
}

float AudioClip::SampleAt(double seconds) const {
  MakeSamples();
  if (data_.empty() || seconds < 0) return 0;
  double x = seconds * frequency_;
  size_t i = static_cast<size_t>(x);
  if (i >= data_.size()) return 0;
  float t = static_cast<float>(x - static_cast<double>(i));
  // The last sample fades towards 0, matching the silence beyond the end.
  float next = i + 1 < data_.size() ? data_[i + 1] : 0.0f;
  return data_[i] + (next - data_[i]) * t;
}

}  // namespace cw
