/*
 * Opens an SDL audio device without a callback and feeds it through SDL's queue. Open tries the
 * normal driver first and the dummy driver second; the object owns both the device and the audio
 * subsystem reference until it is destroyed.
 */
#include "platform/backend/sdl_audio_output.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace cw {

namespace {
uint32_t OpenDevice(int& rate) {
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // 512 frames at 48000 Hz are about 10.7 ms per device buffer.
  want.samples = 512;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request; SDL converts format and channels itself, so
  // callers can count on stereo floats but must read the rate.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id) rate = have.freq;
  return id;
}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) out->device_ = OpenDevice(out->rate_);
  if (!out->device_) {
    // Copied before the calls below can replace SDL's error text.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || (out->device_ = OpenDevice(out->rate_)) == 0) {
      error = "no audio output: " + std::string(SDL_GetError());
      return nullptr;  // the destructor undoes the init
    }
    LogInfo("no sound device ({}); sound runs silently", reason);
  }
  out->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  // SDL opens devices paused.
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::QueuedFrames() const {
  // A stereo float frame takes 8 bytes, so 4096 queued bytes are 512 frames.
  return static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
}

void SdlAudioOutput::Queue(const float* samples, int frames) {
  if (frames > 0) SDL_QueueAudio(device_, samples, static_cast<uint32_t>(frames) * 2 * sizeof(float));
}

}  // namespace cw
