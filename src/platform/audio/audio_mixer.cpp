/*
 * Finds the active sources and the one listener, moves the sources on in time and turns what is
 * sounding into voices for a device. OnInput and CollectVoices both start with Gather, which fills
 * scratch_ and chooses listener_, and both empty scratch_ before returning. Gain and Pan use the
 * listener chosen last; with none, a source is treated as flat. The registered lists hold Ref
 * handles, so an object that vanished without unregistering is pruned by the next Gather.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw {

AudioMixer* AudioMixer::Find(const Engine& engine) { return engine.GetSystem<AudioMixer>(); }

namespace {
// Compares ids, so registering the same object twice leaves one entry and a source is not advanced
// twice a frame.
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  for (auto& r : list)
    if (r.Id() == item.Id()) return;
  list.push_back(&item);
}
template <typename T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&item](const Ref<T>& r) { return r.Id() == item.Id(); });
}
// Registered items that are still there and active, dropping the ones that went away unnoticed.
template <typename T>
void LiveInto(std::vector<Ref<T>>& list, std::vector<T*>& out) {
  // Empty references must go before the loop, which dereferences each one. Inactive items stay
  // listed and are only left out of the result.
  std::erase_if(list, [](const Ref<T>& r) { return !r.Get(); });
  for (auto& r : list)
    if (r->IsActiveAndEnabled()) out.push_back(r.Get());
}
}  // namespace

void AudioMixer::Register(AudioSource& s) { AddOnce(sources_, s); }
void AudioMixer::Unregister(AudioSource& s) { RemoveFrom(sources_, s); }
void AudioMixer::Register(AudioListener& l) { AddOnce(enabledListeners_, l); }
void AudioMixer::Unregister(AudioListener& l) { RemoveFrom(enabledListeners_, l); }

void AudioMixer::Gather(Engine& engine) {
  scratch_.clear();
  listeners_.clear();
  LiveInto(sources_, scratch_);
  LiveInto(enabledListeners_, listeners_);
  if (listeners_.size() > 1) {
    // Several listeners (a set-up fault, reported below): the first in scene order is heard.
    listeners_.clear();
    // The registered list is in enabling order, so scene order has to come from walking the
    // hierarchy: the active scene first, then the persistent one.
    auto walk = [this](Scene& scene) {
      for (auto& root : scene.roots()) root->GetComponentsInChildren(listeners_);
    };
    if (Scene* active = engine.activeScene()) walk(*active);
    walk(engine.persistentScene());
    // The walk does not filter by active state, so that is done here before the front one is
    // chosen.
    std::erase_if(listeners_, [](AudioListener* l) { return !l->IsActiveAndEnabled(); });
  }
  listener_ = listeners_.empty() ? nullptr : listeners_.front();
  if (listeners_.size() > 1 && !warnedListeners_) {
    warnedListeners_ = true;
    LogWarning("{} audio listeners are active; only the one on {} is heard from", listeners_.size(),
               listeners_.front()->gameObject().name());
  }
}

void AudioMixer::OnInput(Engine& engine) {
  Gather(engine);
  float dt = engine.time().unscaledDeltaTime;
  for (AudioSource* s : scratch_)
    if (!paused || s->ignoreListenerPause) s->Advance(dt);
  scratch_.clear();  // the pointers are not kept past this frame's destroys
}

float AudioMixer::Attenuation(const AudioSource& s) const {
  AudioListener* l = listener_.Get();
  if (!l || s.spatialBlend <= 0) return 1;
  // With minDistance 2, a listener 8 m away gives 2 / 8 = 0.25; a spatialBlend of 0.5 then lands
  // halfway to 1, at 0.625. The small floor on minD keeps the division away from zero.
  float d = Distance(s.transform().position(), l->transform().position());
  float minD = std::max(s.minDistance, 1e-3f);
  // Inverse-distance roll-off, flat inside minDistance and beyond maxDistance.
  float rolled = minD / Clamp(d, minD, std::max(s.maxDistance, minD));
  return LerpUnclamped(1, rolled, Clamp01(s.spatialBlend));
}

float AudioMixer::Gain(const AudioSource& s) const {
  if (s.mute) return 0;
  float master = s.ignoreListenerVolume ? 1 : masterVolume;
  return Clamp01(s.volume) * Clamp01(master) * Attenuation(s);
}

float AudioMixer::Pan(const AudioSource& s) const {
  AudioListener* l = listener_.Get();
  if (!l || s.spatialBlend <= 0) return 0;
  // The sideways part of the unit direction is the pan: straight ahead gives 0, fully to the right
  // gives 1 before the blend scales it.
  Vec3 to = (s.transform().position() - l->transform().position()).Normalized();
  return Clamp(Dot(to, l->transform().right()), -1.0f, 1.0f) * Clamp01(s.spatialBlend);
}

void AudioMixer::CollectVoices(Engine& engine, std::vector<AudioVoice>& out) {
  out.clear();
  // Gathered afresh, since objects may have been enabled, disabled or destroyed since OnInput.
  Gather(engine);
  for (AudioSource* s : scratch_) {
    if (!s->isPlaying()) continue;
    float gain = Gain(*s), pan = Pan(*s);
    if (s->IsClipPlaying() && s->clip) out.push_back({s->clip, s->time(), gain, s->pitch, pan, s->loop, s->Id()});
    // One-shots share the source's gain, pan and pitch, with their own volume scale on top, and do
    // not loop.
    for (int i = 0; i < s->oneShotCount(); ++i) {
      const AudioSource::OneShot& shot = s->oneShot(i);
      out.push_back({shot.clip, shot.position, gain * shot.volumeScale, s->pitch, pan, false, s->Id()});
    }
  }
  scratch_.clear();
}

}  // namespace cw
