/*
 * Passes the engine-wide volume and pause through to the installed mixer, and keeps each enabled
 * listener on that mixer's list. Without a mixer, reads give full volume and not paused, while
 * writes are dropped with a warning. Nothing is stored here, so a value set before a mixer exists
 * does not carry over to it.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw {

namespace {
AudioMixer* MixerOrReport(const Engine& engine) {
  AudioMixer* m = AudioMixer::Find(engine);
  if (!m)
    LogOnce(LogLevel::Warning, "no audio mixer", "no audio mixer is installed; the listener settings are not kept");
  return m;
}
}  // namespace

float AudioListener::volume(const Engine& engine) {
  AudioMixer* m = AudioMixer::Find(engine);
  return m ? m->masterVolume : 1.0f;
}

void AudioListener::SetVolume(Engine& engine, float v) {
  if (AudioMixer* m = MixerOrReport(engine)) m->masterVolume = Clamp01(v);
}

bool AudioListener::paused(const Engine& engine) {
  AudioMixer* m = AudioMixer::Find(engine);
  return m && m->paused;
}

void AudioListener::SetPaused(Engine& engine, bool p) {
  if (AudioMixer* m = MixerOrReport(engine)) m->paused = p;
}

// The scene test comes first, so engine() is not called for a listener outside a scene.
void AudioListener::OnEnable() {
  if (AudioMixer* m = InScene() ? AudioMixer::Find(engine()) : nullptr) m->Register(*this);
}
void AudioListener::OnDisable() {
  if (AudioMixer* m = InScene() ? AudioMixer::Find(engine()) : nullptr) m->Unregister(*this);
}

}  // namespace cw
