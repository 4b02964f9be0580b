#include "game/race/wheel_effects.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace cw::game {

namespace {
constexpr float kMarkLifetime = 10;  // s a finished skid mark stays on the road
}

void WheelEffects::EmitTyreSmoke(Vec3 contactPoint) {
  lastContact_ = contactPoint + Vec3{0, markLift, 0};
  if (ParticleSystem* smoke = skidParticles.Get()) {
    ParticleEmitParams p;
    p.position = lastContact_;
    smoke->Emit(p);
  }
  skidding_ = true;
  if (!trail_.Get())
    if (GameObject* prefab = skidTrailPrefab.Get()) {
      // The template waits hidden on the car; each mark is a shown copy of it in the world.
      GameObject* mark = engine().Instantiate(*prefab, lastContact_, Quat::Identity());
      mark->SetActive(true);
      trail_ = mark;
    }
}

void WheelEffects::PlayAudio() {
  if (AudioSource* s = skidSound.Get()) s->Play();
  playingAudio_ = true;
}

void WheelEffects::StopAudio() {
  if (AudioSource* s = skidSound.Get()) s->Stop();
  playingAudio_ = false;
}

void WheelEffects::EndSkidTrail() {
  skidding_ = false;
  if (GameObject* t = trail_.Get()) {
    if (auto* r = t->GetComponent<TrailRenderer>()) r->emitting = false;
    engine().Destroy(t, kMarkLifetime);
  }
  trail_ = nullptr;
}

// The mark follows the contact while the wheel slides.
void WheelEffects::LateUpdate() {
  if (GameObject* t = trail_.Get()) t->transform().SetPosition(lastContact_);
}

}  // namespace cw::game
