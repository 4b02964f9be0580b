#pragma once
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace cw {

class AudioSource;
class Engine;

// One sounding clip, as an audio device needs it: a copy, safe to hand to another thread.
struct AudioVoice {
  std::shared_ptr<AudioClip> clip;
  double position = 0;  // s into the clip
  float gain = 1;       // all volumes and the distance fall-off
  float pitch = 1;
  float pan = 0;  // -1 left .. 1 right
  bool loop = false;
  ObjectId source;
};

// The mixer without a device: at the start of each frame it moves every playing source on by the
// frame's real time, so clips end and loops wrap the same with or without a window. A device
// backend reads the voices after the frame's logic (CollectVoices) and mixes them.
class AudioMixer : public EngineSystem {
 public:
  float masterVolume = 1;  // the listener volume
  bool paused = false;     // the listener pause: sources that do not ignore it hold

  static AudioMixer* Find(const Engine& engine);

  void OnInput(Engine& engine) override;

  // What the player hears of a source, 0..1, and where (needs the active listener's pose).
  float Gain(const AudioSource& source) const;
  float Pan(const AudioSource& source) const;
  // The listener in use since the last frame start, or null.
  AudioListener* listener() const { return listener_.Get(); }
  // Every sounding clip and one-shot of active sources, refilled (keeps capacity).
  void CollectVoices(Engine& engine, std::vector<AudioVoice>& out);

  // Sources and listeners join while enabled, so a frame never walks the scene for them.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void Register(AudioListener& listener);
  void Unregister(AudioListener& listener);

 private:
  void Gather(Engine& engine);
  float Attenuation(const AudioSource& source) const;

  std::vector<AudioSource*> scratch_;
  std::vector<AudioListener*> listeners_;
  std::vector<Ref<AudioSource>> sources_;  // in the order they were enabled
  std::vector<Ref<AudioListener>> enabledListeners_;
  Ref<AudioListener> listener_;
  bool warnedListeners_ = false;
};

}  // namespace cw
