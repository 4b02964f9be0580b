// CPU particles: emission by rate and burst, lifetimes, stopping, time scale, and trails.
#include "platform/render/particle_system.h"

#include "engine_fixture.h"
#include "platform/render/trail_renderer.h"

namespace cw {
namespace {

// Drives particle systems and a trail by advancing the engine in Seconds or Frames, then checks
// live counts, play state and positions. The particle tests start from a system with a fixed
// lifetime and rate, so expected counts can be worked out by hand, and change its fields as
// needed. A scene must be loaded before a system is made, because its object is created in the
// active scene. The hidden-parent test builds its system from a template instead.
class ParticleTest : public testing::EngineFixture {
 protected:
  ParticleSystem* MakeSystem(bool playOnAwake = false) {
    GameObject* o = engine->activeScene()->CreateObject("Smoke");
    o->SetActive(false);  // settled before its creation callbacks, as an authored object is
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    // Both ends of the range are equal, so each particle lives exactly as long as the next and the
    // counts are predictable.
    ps->startLifetime = {0.5f, 0.5f};
    ps->rateOverTime = 20;
    o->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleTest, RateEmitsSteadilyAndLifetimeCapsTheCount) {
  LoadScene();
  ParticleSystem* ps = MakeSystem();
  ps->Play();
  Seconds(1);
  // 20/s living 0.5 s each: about 10 alive at any time.
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  EXPECT_TRUE(ps->isEmitting());
  // About 10 particles are alive when the limit drops. They are gone after 0.5 s, so a full second
  // later the count depends on the new limit alone.
  ps->maxParticles = 4;
  Seconds(1);
  EXPECT_LE(ps->particleCount(), 4);
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndANonLoopingSystemEndsByItself) {
  LoadScene();
  ParticleSystem* ps = MakeSystem();
  ps->Play();
  Seconds(0.5f);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_GT(ps->particleCount(), 0);
  // Longer than the 0.5 s lifetime, so even a particle emitted just before the stop has died.
  Seconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  ps->looping = false;
  ps->duration = 0.3f;
  ps->Play();
  // Emission ends at 0.3 s, but particles born shortly before that live until about 0.8 s, so the
  // system still counts as playing here.
  Seconds(0.35f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // until the last particle dies
  Seconds(0.6f);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, EmitAtAWorldPointAndBurstsFireOncePerCycle) {
  LoadScene();
  ParticleSystem* ps = MakeSystem();
  ps->gameObject().transform().SetPosition({100, 0, 0});
  ps->simulationSpace = ParticleSimulationSpace::World;
  // The object stands at x = 100, so a point wrongly taken as local would end up far from (1, 0,
  // 2).
  ps->Emit(ParticleEmitParams{Vec3{1, 0, 2}, Vec3{}, 0.4f, 2.0f, std::nullopt}, 1);
  ASSERT_EQ(ps->particleCount(), 1);  // emitted while stopped, and it lives on
  Frames(3);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), (Vec3{1, 0, 2}));

  // Removes the particle emitted by hand, which would otherwise add to the burst count.
  ps->Clear();
  ps->rateOverTime = 0;
  // A lifetime of 10 s outlasts the run and the rate is 0, so the count is the sum of the bursts:
  // 5 at 0, 1 and 2 s, and 3 at 0.5 and 1.5 s, 21 in all.
  ps->startLifetime = {10, 10};
  ps->duration = 1;
  ps->bursts = {{0, 5}, {0.5f, 3}};
  ps->Play();
  Seconds(2.1f);  // cycles starting at 0, 1 and 2
  EXPECT_EQ(ps->particleCount(), 5 + 3 + 5 + 3 + 5);
}

TEST_F(ParticleTest, GravityPullsDownAndTimeScaleZeroFreezesTheSimulation) {
  LoadScene();
  ParticleSystem* ps = MakeSystem();
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->gravityModifier = 1;
  // The explicit 5 s lifetime is needed: with the system's own 0.5 s the particle would be gone
  // before its height is read.
  ps->Emit(ParticleEmitParams{Vec3{0, 10, 0}, Vec3{}, std::nullopt, 5.0f, std::nullopt}, 1);
  Seconds(1);
  float y = ps->particles()[0].position.y;
  // Free fall for one second is 4.905 m, so y ends near 5.1. The tolerance covers the error of
  // stepping frame by frame.
  EXPECT_NEAR(y, 10 - 0.5f * 9.81f, 0.3f);
  engine->time().timeScale = 0;
  Seconds(1);
  EXPECT_EQ(ps->particles()[0].position.y, y);
}

TEST_F(ParticleTest, PlayOnAwakeAndHidingClearsAndShowingRestarts) {
  engine->resources().RegisterTemplate("Misc/NosLightEffect", [] {
    auto o = std::make_unique<GameObject>();
    o->AddComponent<ParticleSystem>()->rateOverTime = 30;
    return o;
  });
  LoadScene();
  GameObject* parent = engine->activeScene()->CreateObject("NosLightEffectParent");
  parent->SetActive(false);
  // The parent is hidden before the copy is made, so the system first becomes active when the
  // parent is shown. playOnAwake keeps its default, which this test relies on being true.
  GameObject* nos = engine->Instantiate(*engine->resources().Load("Misc/NosLightEffect"), &parent->transform());
  auto* ps = nos->GetComponent<ParticleSystem>();
  Seconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);  // under a hidden parent nothing plays
  parent->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Seconds(0.5f);
  EXPECT_GT(ps->particleCount(), 5);
  parent->SetActive(false);
  // Read without running a frame, so hiding must clear and stop the system at once.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
  LoadScene();
  ParticleSystem* root = MakeSystem();
  auto* child = root->gameObject().CreateChild("Sparks")->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  // The component was added to an active object before playOnAwake was cleared, so an explicit
  // stop gives a known start. Passing false limits Play or Stop to this one system.
  child->Stop(false);
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
  root->Play(false);
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, TrailLaysPointsAsItMovesAndForgetsThemAfterItsTime) {
  LoadScene();
  GameObject* wheel = engine->activeScene()->CreateObject("SkidTrail");
  auto* trail = wheel->AddComponent<TrailRenderer>();
  trail->time = 1;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 30; ++i) {
    wheel->transform().SetPosition({0, 0, i * 0.1f});
    // One frame per 0.1 m step lets the trail follow the movement; it lays a point only once 0.5 m
    // has been covered.
    Frames(1);
  }
  EXPECT_NEAR(static_cast<int>(trail->points().size()), 6, 1);  // 2.9 m at a point every 0.5 m
  EXPECT_GT(trail->bounds().size().z, 2);
  trail->emitting = false;
  // Emission is off and the wheel stands still, so no new points appear and even the newest is
  // older than the trail's 1 s.
  Seconds(1.1f);
  EXPECT_TRUE(trail->points().empty());
}

}  // namespace
}  // namespace cw
