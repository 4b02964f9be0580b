#pragma once
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"

namespace cw::game {

// Plays an intro once, then a loop, through the audio source on its own object.
class MusicPlayer : public Behaviour<MusicPlayer> {
 public:
  static constexpr std::string_view kTypeName = "MusicPlayer";
  // The loop starts this long before the intro ends, so no gap is heard between them.
  static constexpr float kLoopLeadSeconds = 0.02f;

  std::shared_ptr<AudioClip> intro;  // may be empty
  std::shared_ptr<AudioClip> loop;

  void Start() override;
  void playLoop();

  static void BindOperations(OperationBinder<MusicPlayer>& b) { b.Add("playLoop", &MusicPlayer::playLoop); }
};

}  // namespace cw::game
