/*
 * Builds the effects, animation and sounds that drivable cars share, and registers a factory for
 * each under the path by which the car code asks for it. The templates are small object trees
 * assembled in code, while the clips are synthesised instead of read from sound files.
 * RegisterCarEffects ties them together; the builders above it do their work when their factory
 * runs. Some builders load other assets by path, so those assets have to be registered by the time
 * such a template is first built.
 */
#include "content/cars/car_effects.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/cars/car_model_paths.h"
#include "game/car/car_assembly.h"
#include "game/car/car_material_paths.h"
#include "platform/animation/animator_controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/resources/resources.h"
#include "platform/ui/position_tween.h"
#include "platform/vehicle/vehicle_builder.h"

namespace cw::content {

namespace {

// The flame sits on a child so that it can be turned backwards while the root keeps the car's own
// orientation for whoever attaches it.
std::unique_ptr<GameObject> NosLightEffect(Resources& r) {
  auto root = std::make_unique<GameObject>("NosLightEffect");
  GameObject* flame = root->CreateChild("Flame");
  flame->transform().SetLocalRotation(Quat::Euler(0, 180, 0));  // out of the back of the car
  auto* p = flame->AddComponent<ParticleSystem>();
  p->duration = 1;
  p->looping = true;
  p->playOnAwake = true;
  // Lifetime times speed sets the flame's length: from 0.12 * 5 = 0.6 m to 0.22 * 8 = 1.76 m.
  p->startLifetime = {0.12f, 0.22f};
  p->startSpeed = {5, 8};
  p->startSize = {0.16f, 0.24f};
  p->startColor = {0.35f, 0.6f, 1, 1};
  // The end alpha of 0 makes a particle fade out over its life instead of vanishing at full
  // brightness.
  p->endColorMultiplier = {0.6f, 0.3f, 1, 0};
  p->endSizeMultiplier = 0.3f;
  p->rateOverTime = 120;
  p->shape = ParticleShape::Cone;
  p->shapeAngle = 6;
  p->shapeRadius = 0.03f;
  // In world space the particles already emitted stay where they are while the car drives on, so
  // the flame trails instead of moving rigidly with the exhaust.
  p->simulationSpace = ParticleSimulationSpace::World;
  // At 120 particles a second living at most 0.22 s, about 27 are alive at once, so the cap of 80
  // does not cut the flame short. Raise it along with the rate or lifetime.
  p->maxParticles = 80;
  auto material = std::make_shared<Material>("NosFlame", "Particles/Additive");
  material->SetColor({0.5f, 0.75f, 1, 1});
  material->SetMainTexture(r.LoadAsset<Texture>("Textures/LensFlare"));
  p->material = material;
  return root;
}

// The light sits on the root itself, so placing and turning the instance aims the beam.
std::unique_ptr<GameObject> HeadLight() {
  auto root = std::make_unique<GameObject>("HeadLight");
  auto* light = root->AddComponent<Light>();
  light->type = LightType::Spot;
  light->color = {1, 0.96f, 0.86f, 1};
  light->intensity = 2.2f;
  light->range = 45;
  light->spotAngle = 70;
  return root;
}

// Shot positions round the car, looking at it from about 5 m (the camera hangs 3 m in front of a
// position); each slides slowly while its shot runs.
std::unique_ptr<GameObject> CinematicCameraPositions() {
  auto root = std::make_unique<GameObject>("CinematicCameraPositions");
  struct Shot {
    Vec3 at;
    Vec3 drift;
  };
  // Positions and drifts are in the root's local space, with z towards the front of the car.
  const Shot shots[] = {
      {{-5.5f, 0.2f, 6.0f}, {1.5f, 0, 0}},   // front left, low
      {{6.5f, 1.2f, 1.0f}, {0, 0, -2.0f}},   // alongside, right
      {{-3.0f, 2.8f, -7.0f}, {2.0f, 0, 0}},  // behind, high
      {{7.0f, -0.1f, -4.5f}, {0, 0.5f, 1}},  // rear right, at the wheels
      {{0.0f, 1.0f, 8.5f}, {0, 0.6f, 0}},    // head on
  };
  int i = 0;
  for (const Shot& s : shots) {
    GameObject* shot = root->CreateChild("Position" + std::to_string(i++));
    shot->transform().SetLocalPosition(s.at);
    // The shot is aimed at a point 0.3 m above the root's origin from where it starts. The tween
    // is given positions only, so the aim is not updated during the slide.
    shot->transform().SetLocalRotation(Quat::LookRotation(Vec3{0, 0.3f, 0} - s.at));
    auto* dolly = shot->AddComponent<PositionTween>();
    dolly->from = s.at;
    // The drift is the whole distance covered in the 6 s, not a speed: 1.5 m for the first shot is
    // 0.25 m/s.
    dolly->to = s.at + s.drift;
    dolly->duration = 6;
    // The slide follows the game's time scale, so it slows down together with the action in slow
    // motion.
    dolly->ignoreTimeScale = false;
    dolly->SetEnabled(false);  // the driving scene restarts it with the shot
  }
  return root;
}

// Gravel under the tyres: low rumble with crackle; a loop.
std::shared_ptr<AudioClip> GravelClip() {
  const int rate = AudioClip::kDefaultRate;
  const int n = rate;  // 1 s
  std::vector<float> samples(static_cast<size_t>(n));
  // The fixed seed makes the noise the same on each build of the clip. The generator relies on
  // unsigned arithmetic wrapping at 32 bits.
  uint32_t seed = 12345;
  float low = 0, band = 0;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2, so white lies in
    // [-1, 1).
    float white = static_cast<float>(seed >> 8) / 8388608.0f - 1;
    // Two one-pole low-pass filters follow the same noise: the small factor leaves the slow rumble
    // in low, the larger one lets more through into band. Their difference below is the range in
    // between.
    low += (white - low) * 0.02f;
    band += (white - band) * 0.3f;
    // Roughly one sample in 97 passes as a raw spike, which is heard as a stone hitting.
    float crackle = (seed % 97 == 0) ? white : 0;
    // Fade the ends into each other so the loop does not click.
    float edge = std::min(1.0f, std::min(static_cast<float>(i), static_cast<float>(n - 1 - i)) / 400);
    // edge scales the finished mix, so rumble, grit and crackle fade together: it is 0 at the
    // first and last sample, 0.5 at i = 200 and 1 from sample 400 on, until the mirrored fall at
    // the end.
    samples[static_cast<size_t>(i)] = (low * 2.5f + (band - low) * 0.25f + crackle * 0.5f) * 0.5f * edge;
  }
  return std::make_shared<AudioClip>("Offroad", std::move(samples), rate);
}

std::unique_ptr<GameObject> OffroadSound(Resources& r) {
  auto root = std::make_unique<GameObject>("OffroadSound");
  auto* source = root->AddComponent<AudioSource>();
  // The clip is looked up when the builder runs, so registering it after this template is fine as
  // long as both come before the first build.
  source->clip = r.LoadAsset<AudioClip>(kOffroadClip);
  source->loop = true;
  source->volume = 0.6f;
  source->spatialBlend = 1;
  return root;
}

// One Bool drives the whole cycle: true takes Closed to Opening, false takes Opening to Closing.
// Closing has no way out except its end, so a door told to open while it is closing finishes the
// swing first and then opens from Closed.
std::shared_ptr<AnimatorController> DoorAnimation() {
  auto c = std::make_shared<AnimatorController>("Door");
  c->AddParameter("Door", AnimatorParameterType::Bool);
  const float open = 68;  // degrees the door swings out
  c->AddState("Closed").Track("", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
  c->AddState("Opening", 0.6f).Track("", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, open, 0}}});
  c->AddState("Closing", 0.5f).Track("", AnimatedProperty::LocalEulerAngles, {{0, {0, open, 0}}, {1, {0, 0, 0}}});
  c->AddTransition("Closed", "Opening").When("Door", AnimatorConditionMode::If);
  c->AddTransition("Opening", "Closing").When("Door", AnimatorConditionMode::IfNot);
  c->AddTransition("Closing", "Closed").AfterExitTime(1);
  c->SetDefaultState("Closed");
  return c;
}

}  // namespace

void RegisterCarEffects(Resources& r) {
  r.RegisterTemplate(std::string(game::car_effects::kNosLightEffect), [&r] { return NosLightEffect(r); });
  r.RegisterTemplate(std::string(game::car_effects::kHeadLight), [] { return HeadLight(); });
  r.RegisterTemplate(std::string(game::car_effects::kCinematicCameraPositions),
                     [] { return CinematicCameraPositions(); });
  r.RegisterTemplate(std::string(game::car_effects::kOffroadSound), [&r] { return OffroadSound(r); });
  r.RegisterTemplate(std::string(game::CarAssembly::kChaseCameraPath), [] {
    auto rig = BuildChaseCameraRig();
    // Listener and blur are added only where the rig's camera lacks them, so a rig that already
    // brings its own does not end up with two.
    if (auto* camera = rig->GetComponentInChildren<Camera>(true)) {
      if (!camera->gameObject().GetComponent<AudioListener>()) camera->gameObject().AddComponent<AudioListener>();
      // The driving scene's constant blur behind modal panels; off until a panel asks for it.
      if (!camera->gameObject().GetComponent<BlurEffect>())
        camera->gameObject().AddComponent<BlurEffect>()->SetEnabled(false);
    }
    return rig;
  });
  r.RegisterAsset<AnimatorController>(std::string(kDoorAnimator), [] { return DoorAnimation(); });
  r.RegisterAsset<AudioClip>(std::string(kOffroadClip), [] { return GravelClip(); });
  r.RegisterAsset<AudioClip>(std::string(kSkidSound), [] { return SynthSkidNoise("Skid"); });
  // BuildCarModel picks 4, 6 or 8 cylinders from a car's torque and loads the clip by the same
  // EngineSoundPath, so this list has to cover each count it can choose.
  for (int cylinders : {4, 6, 8})
    r.RegisterAsset<AudioClip>(EngineSoundPath(cylinders), [cylinders] {
      return SynthEngineHum("Engine" + std::to_string(cylinders), 1000, cylinders);
    });
}

}  // namespace cw::content
