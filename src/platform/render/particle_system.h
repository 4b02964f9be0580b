#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace cw {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Point, Sphere, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A value picked at random between min and max for each new particle.
struct ParticleRange {
  float min = 1;
  float max = 1;
};

struct ParticleBurst {
  float time = 0;  // s into each cycle
  int count = 10;
};

// One live particle, in the system's simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;  // m/s
  Color startColor;
  Color color;                // now
  float startSize = 1;        // m
  float size = 1;             // m, now
  float rotation = 0;         // degrees about the view axis
  float angularVelocity = 0;  // degrees/s
  float lifetime = 1;         // s
  float age = 0;              // s
};

// Overrides for Emit; unset fields come from the system's settings.
struct ParticleEmitParams {
  std::optional<Vec3> position;  // world space
  std::optional<Vec3> velocity;  // world space, m/s
  std::optional<float> size;
  std::optional<float> lifetime;
  std::optional<Color> color;
};

// CPU particles for smoke, nitro flames, sparks and debris, simulated in the frame step with game
// time (frozen while the time scale is 0) and drawn by the window as camera-facing quads with
// `material`. Play, Stop, Pause and Clear act on child systems too unless told otherwise.
class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  static constexpr std::string_view kTypeName = "ParticleSystem";

  // Main.
  float duration = 5;  // s per cycle
  bool looping = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5, 5};    // s
  ParticleRange startSpeed{5, 5};       // m/s along the emission direction
  ParticleRange startSize{1, 1};        // m
  ParticleRange startRotation{0, 0};    // degrees
  ParticleRange angularVelocity{0, 0};  // degrees/s
  Color startColor = Color::White();
  float gravityModifier = 0;  // share of 9.81 m/s² downwards
  float drag = 0;             // 1/s of velocity lost
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  float simulationSpeed = 1;
  float inheritVelocity = 0;  // share of the emitter's own velocity new particles take on

  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10;     // particles/s
  float rateOverDistance = 0;  // particles/m the emitter moves
  std::vector<ParticleBurst> bursts;

  // Shape: where particles start, about the object's forward (+z).
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;   // degrees, cone half angle
  float shapeRadius = 1;   // m, sphere and cone base
  Vec3 shapeBox{1, 1, 1};  // m

  // Over lifetime: colour and size go from start to start × these.
  Color endColorMultiplier = Color::White();
  float endSizeMultiplier = 1;

  std::shared_ptr<Material> material;
  uint32_t randomSeed = 0;  // 0: seeded from the object, so copies differ

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // New particles now, playing or not.
  void Emit(int count);
  void Emit(const ParticleEmitParams& params, int count = 1);
  // Advances the simulation by hand (the frame step calls it with the frame time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && emitting_ && emissionEnabled; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  Vec3 WorldPosition(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <typename Fn>
  void ForSystems(bool withChildren, Fn&& fn);
  void Spawn(const ParticleEmitParams* params);
  void FireBursts(float from, float to);
  float Random01();
  float Pick(ParticleRange r) { return r.min + (r.max - r.min) * Random01(); }
  void Seed();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  bool hasLastPosition_ = false;
  Vec3 lastPosition_;
  Vec3 emitterVelocity_;
  uint32_t rng_ = 0;
};

}  // namespace cw
