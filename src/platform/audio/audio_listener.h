#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw {

class Engine;

// Where the player hears from (usually on the active camera). One should be active at a time;
// with more, the first in scene order is used and the rest are reported once. The listener
// volume and pause are engine-wide, kept by the audio mixer.
class AudioListener : public Behaviour<AudioListener> {
 public:
  static constexpr std::string_view kTypeName = "AudioListener";

  // Master volume 0..1 over every source; 1 when no mixer is installed.
  static float volume(const Engine& engine);
  static void SetVolume(Engine& engine, float volume);
  static bool paused(const Engine& engine);
  static void SetPaused(Engine& engine, bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cw
