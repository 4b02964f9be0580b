/*
 * Registers synthesised clips under fixed asset paths and gives a driving scene the audio sources
 * that its menu controller plays them through. Registration has to come before AddDrivingAudio,
 * which loads the music by its path.
 */
#include "content/driving/driving_audio.h"

#include <string>

#include "game/driving/menu_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {
constexpr float kMusicTempo = 124;  // beats per minute
constexpr uint32_t kMusicSeed = 11;
// Sized by the clip count: raising the count without adding a seed would leave the new entry at 0.
constexpr uint32_t kCrashSeeds[driving_audio::kCrashHumanCount] = {21, 34, 55};
}  // namespace

void RegisterDrivingAudio(Resources& resources) {
  using namespace driving_audio;
  // A path that already has an asset is left alone, so repeated registration is harmless and a
  // clip supplied earlier wins.
  if (!resources.Exists(kMusic))
    resources.RegisterAsset<AudioClip>(std::string(kMusic),
                                       [] { return SynthMusicLoop("DrivingMusic", kMusicTempo, 8, kMusicSeed); });
  if (!resources.Exists(kGeneralClick))
    resources.RegisterAsset<AudioClip>(std::string(kGeneralClick), [] { return SynthClick("GeneralClick"); });
  if (!resources.Exists(kSmallCrash))
    resources.RegisterAsset<AudioClip>(std::string(kSmallCrash), [] { return SynthCrash("SmallCrash", 0.3f, 89); });
  for (int k = 0; k < kCrashHumanCount; ++k) {
    std::string path = std::string(kCrashHumanFolder) + "Crash" + std::to_string(k);
    if (resources.Exists(path)) continue;
    const uint32_t seed = kCrashSeeds[k];
    // The lambda outlives this loop pass, so seed and k are captured by value. Clips 0, 1 and 2
    // get 0.6, 0.7 and 0.8.
    resources.RegisterAsset<AudioClip>(path, [seed, k] {
      return SynthCrash("CrashHuman" + std::to_string(k), 0.6f + 0.1f * static_cast<float>(k), seed);
    });
  }
}

void AddDrivingAudio(Scene& scene, Resources& resources, game::MenuController& menu) {
  GameObject* audio = scene.CreateObject("DrivingAudio");
  auto source = [&](const char* name) {
    auto* s = audio->CreateChild(name)->AddComponent<AudioSource>();
    // Keeps the sources silent until the controller plays them.
    s->playOnAwake = false;
    return s;
  };
  menu.musicSource = source("Music");
  menu.clickSource = source("Clicks");
  menu.effectsSource = source("Effects");
  menu.musicClip = resources.LoadAsset<AudioClip>(driving_audio::kMusic);
}

}  // namespace cw::content
