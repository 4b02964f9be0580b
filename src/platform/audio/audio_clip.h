#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/asset.h"

namespace cw {

// A mono sound: float samples in -1..1 at `frequency` samples per second. A clip may also be
// silent with only a length (a stand-in while its sound is not made yet).
class AudioClip : public Asset {
 public:
  static constexpr int kDefaultRate = 22050;

  AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultRate);
  static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int frequency = kDefaultRate);
  // A clip of `sampleCount` samples that `make` makes when they are first read, so a run that never
  // plays it to a device (headless, a test) never synthesises it; its length is known at once.
  using SampleSource = std::function<std::vector<float>()>;
  static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleCount, int frequency, SampleSource make);
  bool samplesMade() const { return !make_; }
  void MakeContent() override { MakeSamples(); }

  float length() const {
    return frequency_ > 0 ? static_cast<float>(sampleCount_) / static_cast<float>(frequency_) : 0;
  }
  int frequency() const { return frequency_; }
  int channels() const { return 1; }
  int sampleCount() const { return sampleCount_; }
  // Empty for a silent clip.
  const std::vector<float>& data() const {
    MakeSamples();
    return data_;
  }
  // The sound at `seconds` (linear between samples; 0 outside the clip or when silent).
  float SampleAt(double seconds) const;

 private:
  void MakeSamples() const;

  mutable std::vector<float> data_;
  mutable SampleSource make_;
  int frequency_;
  int sampleCount_;
};

}  // namespace cw
