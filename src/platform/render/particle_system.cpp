/*
 * Advances particles on the CPU: Update hands the frame time to Simulate, which ages and moves the
 * live particles first and then spawns new ones through Emit and Spawn, so a new particle first
 * moves on the next step. playing_ and emitting_ gate the emission clock, while paused_ stops
 * Simulate altogether. Random picks draw on one state per system, so adding or reordering draws
 * changes what a given seed produces.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace cw {

namespace {
constexpr float kGravity = 9.81f;  // m/s²
}

template <typename Fn>
void ParticleSystem::ForSystems(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*s);
}

void ParticleSystem::Seed() {
  rng_ = randomSeed != 0 ? randomSeed : Id().index * 2654435761u + 0x9e3779b9u;
  // Xorshift can never leave zero, and Random01 reads zero as not yet seeded.
  if (rng_ == 0) rng_ = 1;
}

float ParticleSystem::Random01() {
  if (rng_ == 0) Seed();
  // xorshift32: cheap, and the same run gives the same smoke.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result can reach 0 but never 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
  Seed();
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  playing_ = emitting_ = paused_ = false;
  particles_.clear();
  hasLastPosition_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    // A paused system resumes where it stood, keeping its clock and emission debt; the reset below
    // is for fresh starts.
    if (s.paused_) {
      s.paused_ = false;
      return;
    }
    if (s.playing_ && s.emitting_) return;
    s.playing_ = s.emitting_ = true;
    s.time_ = 0;
    s.emitDebt_ = 0;
    s.hasLastPosition_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& s) {
    // Live particles stay unless cleared: Simulate moves and ages them whether or not the system
    // is playing.
    s.playing_ = s.emitting_ = s.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    if (s.playing_ || !s.particles_.empty()) s.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(nullptr);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
  for (int i = 0; i < count; ++i) Spawn(&params);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Spawn(const ParticleEmitParams* params) {
  // At the cap new particles are dropped, not queued.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Vec3 local, direction{0, 0, 1};
  switch (shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Sphere: {
      // A uniform z with a uniform angle spreads directions evenly over the sphere, without
      // crowding at the poles.
      float z = Random01() * 2 - 1, a = Random01() * 2 * kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
      direction = {r * std::cos(a), r * std::sin(a), z};
      // The cube root fills the volume evenly; a plain random radius would crowd the centre.
      local = direction * (shapeRadius * std::cbrt(Random01()));
      break;
    }
    case ParticleShape::Cone: {
      // The square root spreads starting points evenly over the base disc.
      float a = Random01() * 2 * kPi, d = std::sqrt(Random01());
      Vec3 radial{std::cos(a) * d, std::sin(a) * d, 0};
      local = radial * shapeRadius;
      // Directions spread with the distance from the axis, as in a cone opening from its base.
      float spread = std::tan(Clamp(shapeAngle, 0.0f, 89.0f) * kDeg2Rad);
      // With shapeAngle 25, a particle at the rim (d = 1) leans 25 degrees outwards and one on the
      // axis goes straight ahead.
      direction = Vec3{radial.x * spread, radial.y * spread, 1}.Normalized();
      break;
    }
    case ParticleShape::Box:
      local = {(Random01() - 0.5f) * shapeBox.x, (Random01() - 0.5f) * shapeBox.y, (Random01() - 0.5f) * shapeBox.z};
      break;
  }
  Particle p;
  Vec3 velocity = direction * Pick(startSpeed);
  bool world = simulationSpace == ParticleSimulationSpace::World;
  Transform& t = transform();
  if (world) {
    p.position = t.TransformPoint(local);
    p.velocity = t.TransformDirection(velocity) + emitterVelocity_ * inheritVelocity;
  } else {
    p.position = local;
    p.velocity = velocity + t.InverseTransformDirection(emitterVelocity_) * inheritVelocity;
  }
  p.startColor = startColor;
  p.startSize = Pick(startSize);
  // The lower limit keeps age / lifetime in Simulate from dividing by zero.
  p.lifetime = std::max(Pick(startLifetime), 1e-3f);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  // Overrides come after all the random picks, so setting one does not shift the random sequence
  // for later particles.
  if (params) {
    if (params->position) p.position = world ? *params->position : t.InverseTransformPoint(*params->position);
    if (params->velocity) p.velocity = world ? *params->velocity : t.InverseTransformDirection(*params->velocity);
    if (params->size) p.startSize = *params->size;
    if (params->lifetime) p.lifetime = std::max(*params->lifetime, 1e-3f);
    if (params->color) p.startColor = *params->color;
  }
  p.color = p.startColor;
  p.size = p.startSize;
  particles_.push_back(p);
}

// The range includes from but not to, so a burst on the border of two steps fires once: at 0.5 it
// is skipped by 0 to 0.5 and fired by 0.5 to 1.
void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Update() { Simulate(TimeOf(*this).deltaTime); }

void ParticleSystem::Simulate(float seconds) {
  if (paused_) return;
  float dt = seconds * std::max(simulationSpeed, 0.0f);
  // Also protects the division by dt below.
  if (dt <= 0) return;

  Vec3 here = transform().position();
  float moved = hasLastPosition_ ? Distance(here, lastPosition_) : 0;
  emitterVelocity_ = hasLastPosition_ ? (here - lastPosition_) / dt : Vec3{};
  lastPosition_ = here;
  hasLastPosition_ = true;

  Vec3 gravity{0, -kGravity * gravityModifier, 0};
  // Turned into local space so that particles still fall towards world down when the object is
  // tilted.
  if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  // Stops at 0, as a large drag or a long step would otherwise reverse the velocity.
  float keep = std::max(0.0f, 1 - drag * dt);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that the moved one is processed too.
      // Particle order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    float t = p.age / p.lifetime;
    Color m = Lerp(Color::White(), endColorMultiplier, t);
    p.color = {p.startColor.r * m.r, p.startColor.g * m.g, p.startColor.b * m.b, p.startColor.a * m.a};
    p.size = p.startSize * LerpUnclamped(1, endSizeMultiplier, t);
    ++i;
  }

  if (playing_ && emitting_) {
    float from = time_;
    time_ += dt;
    bool wrapped = looping && time_ >= duration && duration > 0;
    if (emissionEnabled) {
      // Fractions carry over between steps: at 10 particles/s and 0.016 s steps the debt grows by
      // 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
      emitDebt_ += rateOverTime * dt + rateOverDistance * moved;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
      FireBursts(from, wrapped ? duration : time_);
    }
    if (wrapped) {
      // With duration 5, a step from 4.9 to 5.2 has fired bursts from 4.9 up to 5; the clock now
      // becomes 0.2 and bursts from 0 up to 0.2 follow.
      time_ = std::fmod(time_, duration);
      if (emissionEnabled) FireBursts(0, time_);
    } else if (!looping && time_ >= duration) {
      emitting_ = false;
    }
  }
  // A finished one-shot system counts as playing until its last particle dies.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace cw
