/*
 * Start puts the intro on the object's audio source and schedules playLoop by name for just before
 * its end; without an intro it calls playLoop at once.
 */
#include "game/core/music_player.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace cw::game {

void MusicPlayer::Start() {
  if (!intro) {
    playLoop();
    return;
  }
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) {
    LogOnce(LogLevel::Warning, "music player without source " + gameObject().name(),
            "music player on {} has no audio source", gameObject().name());
    return;
  }
  source->clip = intro;
  source->loop = false;
  source->Play();
  // The text must match the name registered in BindOperations. A 10 s intro hands over to the loop
  // at 9.98 s.
  Invoke("playLoop", intro->length() - kLoopLeadSeconds);
}

void MusicPlayer::playLoop() {
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) {
    LogOnce(LogLevel::Warning, "music player without source " + gameObject().name(),
            "music player on {} has no audio source", gameObject().name());
    return;
  }
  source->clip = loop;
  source->Play();
  source->loop = true;
}

}  // namespace cw::game
