#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace cw {

// A stereo float output stream the main thread fills (SDL's queue), so mixing needs no locks and
// reads the audio sources where the game writes them. With no sound device (CI, servers) it runs
// on SDL's dummy driver, which drains the queue in real time like a card would.
class SdlAudioOutput {
 public:
  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int sampleRate() const { return rate_; }
  const std::string& driverName() const { return driver_; }
  // Stereo frames waiting to be played.
  int QueuedFrames() const;
  // `frames` interleaved left/right samples.
  void Queue(const float* samples, int frames);

 private:
  SdlAudioOutput() = default;
  uint32_t device_ = 0;
  int rate_ = 48000;
  std::string driver_;
};

}  // namespace cw
