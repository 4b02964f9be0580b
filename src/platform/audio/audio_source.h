#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace cw {

// Plays a clip, and one-shot clips over it, from its object. Playback runs on real (unscaled)
// time, so sounds go on while the game is paused; the audio mixer moves the positions on each
// frame and the window's audio device plays what they point at. Disabling the source or hiding
// its object stops it; enabling it again plays the clip when `playOnAwake` is set.
class AudioSource : public Behaviour<AudioSource> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static constexpr int kMaxOneShots = 8;  // a further one-shot replaces the oldest

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; also scales one-shots
  bool loop = false;
  bool mute = false;  // keeps playing, silently
  bool playOnAwake = true;
  float spatialBlend = 0;   // 0: flat, 1: fully placed in the world
  float minDistance = 1;    // m, full volume inside
  float maxDistance = 500;  // m, no further fall-off beyond
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;

  // Starts the clip from its beginning (again, if it was playing).
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // The clip or a one-shot is sounding (waiting out a delay counts; paused does not).
  bool isPlaying() const;
  bool isPaused() const { return playback_.paused; }
  // Position in the clip, s.
  float time() const { return static_cast<float>(playback_.position); }
  void SetTime(float seconds);

  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    double position = 0;  // s
  };
  int oneShotCount() const { return playback_.oneShotCount; }
  const OneShot& oneShot(int i) const { return playback_.oneShots[static_cast<size_t>(i)]; }
  bool IsClipPlaying() const { return playback_.playing && !playback_.paused; }

  // Mixer side: `seconds` of real time have passed.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Copies (instantiated objects) start silent: playback is not copied.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
    bool playing = false;
    bool paused = false;
    double position = 0;  // s
    float delay = 0;      // s left before the clip starts
    std::array<OneShot, kMaxOneShots> oneShots{};
    int oneShotCount = 0;
  };
  bool CanPlay(std::string_view what) const;
  Playback playback_;
};

}  // namespace cw
