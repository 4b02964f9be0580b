#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class AudioSource;
class ParticleSystem;
class TrailRenderer;
}  // namespace cw

namespace cw::game {

// One wheel's tyre smoke, skid mark and skid sound, driven by CarEngine's wheel-spin check.
class WheelEffects : public Behaviour<WheelEffects> {
 public:
  static constexpr std::string_view kTypeName = "WheelEffects";

  Ref<ParticleSystem> skidParticles;  // world-space smoke, shared by the car's wheels
  Ref<GameObject> skidTrailPrefab;    // a TrailRenderer object copied for each skid mark
  Ref<AudioSource> skidSound;
  float markLift = 0.02f;  // m above the contact, so the mark is not buried in the road

  bool skidding() const { return skidding_; }
  bool PlayingAudio() const { return playingAudio_; }

  // Emits one puff at the contact point and lays a skid mark from there on.
  void EmitTyreSmoke(Vec3 contactPoint);
  void PlayAudio();
  void StopAudio();
  // Leaves the current skid mark on the road; it goes after 10 s.
  void EndSkidTrail();

  void LateUpdate() override;

 private:
  bool skidding_ = false;
  bool playingAudio_ = false;
  Ref<GameObject> trail_;
  Vec3 lastContact_;
};

}  // namespace cw::game
