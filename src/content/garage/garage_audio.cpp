/*
 * Synthesises the garage's clips in code and wires them to the garage controller. The work has two
 * stages: the first files a factory for each clip under a fixed key, the second creates the audio
 * sources and loads the clips by those same keys, so registering has to come first. Nothing starts
 * to play from here; the controller is left holding the sources and the clips.
 */
#include "content/garage/garage_audio.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

constexpr float kMusicTempo = 104;  // beats per minute
constexpr float kMusicVolume = 0.55f;

// A rising three-note chime: the fanfare of a new car.
std::shared_ptr<AudioClip> Fanfare() {
  const int rate = AudioClip::kDefaultRate;
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  const float step = 0.11f, tail = 0.55f;
  // Long enough for the last note: it starts at 3 × 0.11 = 0.33 s and gets the 0.55 s tail, 0.88 s
  // in all.
  const int n = static_cast<int>((step * 3 + tail) * rate);
  std::vector<float> s(static_cast<size_t>(n), 0.0f);
  for (int k = 0; k < 4; ++k) {
    int start = static_cast<int>(k * step * rate);
    // A note rings on to the end of the buffer beneath the later ones, so samples are added, not
    // assigned. Four notes at 0.2 reach 0.8 at most, inside the ±1 range.
    for (int i = start; i < n; ++i) {
      float t = static_cast<float>(i - start) / rate;
      // The second factor climbs from 0 to 1 in 5 ms, so a note starts without a click; the
      // exponential is down to about 5% when the last note is cut off after 0.55 s.
      float env = std::exp(-t * 5.5f) * std::min(1.0f, t * 200);
      s[static_cast<size_t>(i)] += 0.2f * env * std::sin(6.2831853f * notes[k] * t);
    }
  }
  return std::make_shared<AudioClip>("CarPurchased", std::move(s), rate);
}

}  // namespace

void RegisterGarageAudio(Resources& resources) {
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kIntro),
                                     [] { return SynthMusicLoop("GarageIntro", kMusicTempo, 1, 7); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kLoop),
                                     [] { return SynthMusicLoop("GarageLoop", kMusicTempo, 8, 3); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kPurchased), [] { return Fanfare(); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kUpgrade),
                                     [] { return SynthTone("Upgrade", 880, 0.12f, Waveform::Triangle); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kInstall1),
                                     [] { return SynthWhoosh("Install1", 0.5f); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kInstall2),
                                     [] { return SynthCrash("Install2", 0.35f, 9); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kPaint), [] { return SynthWhoosh("Paint", 0.35f); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kSelect), [] { return SynthClick("Select"); });
  resources.RegisterAsset<AudioClip>(std::string(garage_audio::kPartSelect),
                                     [] { return SynthTone("PartSelect", 220, 0.06f, Waveform::Square); });
}

void BuildGarageAudio(Scene& scene, Resources& resources, game::MainGarageManager& garage) {
  GameObject* audio = scene.CreateObject("GarageAudio");
  // Each source is a named child of the one GarageAudio object and stays silent until told to
  // play.
  auto source = [&](const char* name) {
    auto* s = audio->CreateChild(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
  };
  AudioSource* music = source("Music");
  music->volume = kMusicVolume;
  // Both music fields get the same source, so a change made through one shows in the other.
  garage.backgroundMusicSource = music;
  garage.musicAudioSource = music;
  garage.effectAudioSource = source("Effects");
  garage.clickAudioSource = source("Clicks");
  garage.intro = resources.LoadAsset<AudioClip>(garage_audio::kIntro);
  garage.loop = resources.LoadAsset<AudioClip>(garage_audio::kLoop);
  garage.carPurchasedClip = resources.LoadAsset<AudioClip>(garage_audio::kPurchased);
  garage.upgradeClip = resources.LoadAsset<AudioClip>(garage_audio::kUpgrade);
  garage.installPartClips = {resources.LoadAsset<AudioClip>(garage_audio::kInstall1),
                             resources.LoadAsset<AudioClip>(garage_audio::kInstall2)};
  garage.visualPaintClip = resources.LoadAsset<AudioClip>(garage_audio::kPaint);
  garage.visualSelectorClip = resources.LoadAsset<AudioClip>(garage_audio::kSelect);
  garage.bodyPartsSelectorClip = resources.LoadAsset<AudioClip>(garage_audio::kPartSelect);
}

}  // namespace cw::content
