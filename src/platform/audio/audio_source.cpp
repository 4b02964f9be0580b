/*
 * Tracks the position of one clip and up to eight one-shots over it, without producing sound
 * itself. The play, pause and stop calls change fields in playback_; Advance, driven by the mixer,
 * moves positions, wraps loops and retires what has finished. Enabling registers the source with
 * the mixer, and disabling unregisters it and clears its playback.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace cw {

bool AudioSource::CanPlay(std::string_view what) const {
  if (IsActiveAndEnabled() && InScene()) return true;
  LogOnce(LogLevel::Warning, fmt::format("audio disabled {} {}", gameObject().name(), what),
          "audio source on {} is disabled or not in a scene; {} ignored", gameObject().name(), what);
  return false;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay("play")) return;
  if (!clip) {
    LogOnce(LogLevel::Warning, fmt::format("audio no clip {}", gameObject().name()),
            "audio source on {} has no clip to play", gameObject().name());
    // Ends a clip that was playing before `clip` was emptied; one-shots carry on.
    playback_.playing = false;
    return;
  }
  playback_.playing = true;
  // Starting the clip also lifts a pause, which releases held one-shots as well.
  playback_.paused = false;
  playback_.position = 0;
  playback_.delay = std::max(seconds, 0.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    LogOnce(LogLevel::Warning, fmt::format("audio null one-shot {}", gameObject().name()),
            "audio source on {}: one-shot without a clip", gameObject().name());
    return;
  }
  if (!CanPlay("one-shot")) return;
  auto& shots = playback_.oneShots;
  // When full, the rotation brings the oldest shot to the last slot and the count drops to 7, so
  // the new shot overwrites it and the array stays ordered oldest first.
  if (playback_.oneShotCount == kMaxOneShots) {
    std::rotate(shots.begin(), shots.begin() + 1, shots.end());
    --playback_.oneShotCount;
  }
  shots[static_cast<size_t>(playback_.oneShotCount++)] = {std::move(oneShot), volumeScale, 0.0};
}

void AudioSource::Stop() {
  playback_.playing = false;
  playback_.paused = false;
  playback_.position = 0;
  playback_.delay = 0;
  // Resetting the slots lets go of their clips; lowering the count alone would keep them alive.
  for (int i = 0; i < playback_.oneShotCount; ++i) playback_.oneShots[static_cast<size_t>(i)] = {};
  playback_.oneShotCount = 0;
}

void AudioSource::Pause() {
  if (playback_.playing || playback_.oneShotCount > 0) playback_.paused = true;
}

void AudioSource::UnPause() { playback_.paused = false; }

bool AudioSource::isPlaying() const { return !playback_.paused && (playback_.playing || playback_.oneShotCount > 0); }

void AudioSource::SetTime(float seconds) {
  // Without a clip the length is 0, so the position can only become 0.
  float len = clip ? clip->length() : 0;
  playback_.position = Clamp(seconds, 0.0f, std::max(len, 0.0f));
}

void AudioSource::Advance(float seconds) {
  if (playback_.paused || seconds <= 0) return;
  // The sign of pitch is dropped: -2 runs forwards at double speed, and 0 holds the position.
  double speed = std::fabs(pitch);
  if (playback_.playing) {
    double run = seconds;
    // Time left over after the delay goes to the clip: with 0.1 s to wait and a step of 0.25 s,
    // the delay reaches -0.15, so the clip runs for 0.15 s.
    if (playback_.delay > 0) {
      playback_.delay -= seconds;
      run = playback_.delay < 0 ? -playback_.delay : 0;
      playback_.delay = std::max(playback_.delay, 0.0f);
    }
    double length = clip ? clip->length() : 0;
    if (length <= 0) {
      playback_.playing = false;
      playback_.position = 0;
    } else {
      playback_.position += run * speed;
      if (playback_.position >= length) {
        if (loop) {
          // The remainder keeps the overshoot, even across several loops: 4.5 s into a 2 s clip
          // becomes 0.5 s.
          playback_.position = std::fmod(playback_.position, length);
        } else {
          playback_.playing = false;
          playback_.position = 0;
        }
      }
    }
  }
  // Moves surviving shots down over finished ones in their old order, which PlayOneShot relies on
  // to find the oldest. They ignore the clip's delay. The clip pointer is used unchecked because
  // PlayOneShot turns null away.
  int kept = 0;
  for (int i = 0; i < playback_.oneShotCount; ++i) {
    OneShot& s = playback_.oneShots[static_cast<size_t>(i)];
    s.position += seconds * speed;
    if (s.position >= s.clip->length()) continue;
    if (kept != i) playback_.oneShots[static_cast<size_t>(kept)] = std::move(s);
    ++kept;
  }
  // Clears the slots past the survivors, so finished clips are released.
  for (int i = kept; i < playback_.oneShotCount; ++i) playback_.oneShots[static_cast<size_t>(i)] = {};
  playback_.oneShotCount = kept;
}

void AudioSource::OnEnable() {
  if (AudioMixer* m = InScene() ? AudioMixer::Find(engine()) : nullptr) m->Register(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (AudioMixer* m = InScene() ? AudioMixer::Find(engine()) : nullptr) m->Unregister(*this);
  // Runs with or without a mixer; a later enable starts from the beginning instead of resuming.
  Stop();
}

}  // namespace cw
