/*
 * Supplies the driving worlds with synthesised sounds, effects, gates and markers, and adds coins
 * straight to a parent object. RegisterWorldResources passes one Resources table through three
 * registrars, which mostly store lambdas; a clip or object tree is made when its lambda runs, not
 * at registration. The icon halos are the exception, since their materials are made while
 * registering. The templates draw with materials from one shared palette, so changing such a
 * material shows on everything that uses it.
 */
#include "content/worlds/world_resources.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ui/ui_sprites.h"
#include "content/worlds/world_layers.h"
#include "content/worlds/world_palette.h"
#include "game/driving/checkpoint_rotator.h"
#include "game/driving/event_icon_keeper.h"
#include "game/driving/nav_arrow.h"
#include "game/driving/speed_booster.h"
#include "game/driving/timer_object.h"
#include "game/props/event_icon_rotator.h"
#include "game/props/timed_destroyer.h"
#include "game/props/timed_destroyer_multiple.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_synth.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/resources/resources.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/scale_tween.h"

namespace cw::content {

namespace {

constexpr float kHaloSize = 3.4f;        // m across
constexpr float kHaloRingWidth = 0.14f;  // of the texture's half width
constexpr float kHaloStrength = 0.85f;   // of the gem's colour, added to what is behind

// The palette's materials, made once for all resource templates.
const WorldPalette& Palette() {
  // Made on the first call and kept until the program ends. The template lambdas rely on that:
  // they capture the palette by reference and run long after the registrar that created them has
  // returned.
  static const WorldPalette palette = WorldPalette::Make();
  return palette;
}

// Position and rotation are local to the parent. The child gets a mesh and a material but no
// collider, so a caller that wants it to collide adds one to the returned object.
GameObject* Drawn(GameObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 at = {}, Quat rotation = {}) {
  GameObject* o = parent->CreateChild(name);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
  return o;
}

// --- Sounds -------------------------------------------------------------------------------

std::shared_ptr<AudioClip> Mix(std::string name, const std::vector<std::shared_ptr<AudioClip>>& parts,
                               const std::vector<float>& gains) {
  // The result is as long as the longest part, and shorter parts simply stop adding to it. There
  // must be at least one part, because front() is read below, and one gain for each part.
  size_t length = 0;
  for (auto& p : parts) length = std::max(length, p->data().size());
  std::vector<float> out(length, 0.0f);
  for (size_t k = 0; k < parts.size(); ++k)
    for (size_t i = 0; i < parts[k]->data().size(); ++i) out[i] += parts[k]->data()[i] * gains[k];
  // Sums can pass full scale: samples of 0.8 and 0.8 with gains 1.0 and 0.35 add up to 1.08, which
  // is cut to 0.89.
  for (float& s : out) s = Clamp(s, -0.89f, 0.89f);
  // Samples were added index by index without resampling, so the parts must share the first one's
  // rate or they would play at the wrong pitch.
  return std::make_shared<AudioClip>(std::move(name), std::move(out), parts.front()->frequency());
}

// Copies the samples back to front, so 0.1, 0.5, 0.9 becomes 0.9, 0.5, 0.1. The source clip is
// left as it was.
std::shared_ptr<AudioClip> Reversed(std::string name, const AudioClip& clip) {
  std::vector<float> out(clip.data().rbegin(), clip.data().rend());
  return std::make_shared<AudioClip>(std::move(name), std::move(out), clip.frequency());
}

// A low saw with a slow wobble: the hum inside a zero-gravity zone; a whole number of wobbles,
// so it loops without a click.
std::shared_ptr<AudioClip> GravityLoop() {
  const int rate = AudioClip::kDefaultRate;
  // Two seconds hold two wobbles and, as the wobble averages out, 55 × 2 = 110 whole saw cycles.
  // Another length has to keep both counts whole or the loop point will click.
  const float seconds = 2;
  std::vector<float> out(static_cast<size_t>(rate * seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float wobble = 1 + 0.04f * std::sin(2 * kPi * t);  // one wobble a second
    // The phase is summed sample by sample because the pitch moves between 52.8 and 57.2 Hz;
    // computing it from t and the current pitch would bend the wave. A double keeps the rounding
    // of the long sum small.
    phase += 55.0 * wobble / rate;
    // The fraction of the phase becomes a ramp from -1 to 1: a phase of 3.25 gives 0.25, and so
    // -0.5.
    float saw = static_cast<float>(2 * (phase - std::floor(phase)) - 1);
    // The same sine drives loudness, between 0.2 and 0.4, so the hum is loudest where its pitch is
    // highest.
    out[i] = saw * (0.3f + 0.1f * std::sin(2 * kPi * t));
  }
  return std::make_shared<AudioClip>("GravityLoop", std::move(out), rate);
}

void RegisterSounds(Resources& r) {
  // The crash voices and the click come with the driving rig's sounds when it registered them.
  for (int i = 0; i < 3; ++i) {
    std::string path = "Audios/CrashHuman/Crash" + std::to_string(i);
    // An entry that is already there wins, so this has to run after the driving rig's sounds are
    // registered for those to be kept.
    if (r.Exists(path)) continue;
    r.RegisterAsset<AudioClip>(
        path, [i] { return SynthCrash("Crash" + std::to_string(i), 0.8f, static_cast<uint32_t>(31 + i * 17)); });
  }
  if (!r.Exists("Audios/GeneralClick"))
    r.RegisterAsset<AudioClip>("Audios/GeneralClick", [] { return SynthClick("GeneralClick"); });
  // The three counts share one pitch; "Go" is an octave higher (1320 = 2 × 660) and longer, so it
  // stands out as the start.
  r.RegisterAsset<AudioClip>("Audios/Three", [] { return SynthTone("Three", 660, 0.15f); });
  r.RegisterAsset<AudioClip>("Audios/Two", [] { return SynthTone("Two", 660, 0.15f); });
  r.RegisterAsset<AudioClip>("Audios/One", [] { return SynthTone("One", 660, 0.15f); });
  r.RegisterAsset<AudioClip>("Audios/Go", [] { return SynthTone("Go", 1320, 0.4f); });
  r.RegisterAsset<AudioClip>("Audios/SpeedCaptured", [] {
    return Mix("SpeedCaptured", {SynthClick("Shutter"), SynthCrash("ShutterNoise", 0.12f, 5)}, {1.0f, 0.35f});
  });
  r.RegisterAsset<AudioClip>("Audios/GravityLoopUp", [] { return SynthWhoosh("GravityLoopUp", 0.87f); });
  // The temporary whoosh lives until Reversed returns, and the new clip owns its own samples, so
  // nothing points back to it.
  r.RegisterAsset<AudioClip>("Audios/GravityDown",
                             [] { return Reversed("GravityDown", *SynthWhoosh("GravityDownSource", 0.8f)); });
  r.RegisterAsset<AudioClip>("Audios/GravityLoop", [] { return GravityLoop(); });
  r.RegisterAsset<AudioClip>("Audios/TireBlow", [] { return SynthCrash("TireBlow", 0.35f, 77); });
  r.RegisterAsset<AudioClip>("Audios/Repaired", [] { return SynthTone("Repaired", 880, 0.3f, Waveform::Triangle); });
  r.RegisterAsset<AudioClip>("Audios/TireStation",
                             [] { return SynthTone("TireStation", 740, 0.3f, Waveform::Triangle); });
}

// --- Effects and helpers ("Misc/") --------------------------------------------------------

ParticleSystem* Puff(GameObject* o, Color colour, int count, float speed, float size, bool loop) {
  // The meaning of count depends on loop: particles per second when looping, otherwise the size of
  // a single burst at time 0.
  auto* p = o->AddComponent<ParticleSystem>();
  p->duration = loop ? 1 : 0.5f;
  p->looping = loop;
  p->playOnAwake = true;
  p->startLifetime = {0.6f, 1.4f};
  p->startSpeed = {speed * 0.5f, speed};
  p->startSize = {size * 0.6f, size};
  p->startColor = colour;
  // Only alpha falls to zero, so a particle keeps its hue while it fades and swells to 2.5 times
  // its size.
  p->endColorMultiplier = {1, 1, 1, 0};
  p->endSizeMultiplier = 2.5f;
  if (loop)
    p->rateOverTime = static_cast<float>(count);
  else {
    p->rateOverTime = 0;
    p->bursts.push_back({0, count});
  }
  p->shape = ParticleShape::Sphere;
  p->shapeRadius = 0.4f;
  // Particles stay where they were emitted, so a moving emitter leaves a trail instead of dragging
  // its cloud along.
  p->simulationSpace = ParticleSimulationSpace::World;
  // Room to spare for a loop: at 14 a second and at most 1.4 s of life about 20 are alive, well
  // under the cap of 42.
  p->maxParticles = count * 3;
  p->material = std::make_shared<Material>("Puff", "Particles/Alpha Blended");
  p->material->SetColor({1, 1, 1, 1});
  return p;
}

// A box that burst into pieces: 5 dynamic shards and a puff, gone after 3 s.
std::unique_ptr<GameObject> Debris(const std::string& name, std::shared_ptr<Material> material, Color puff) {
  auto root = std::make_unique<GameObject>(name);
  const Vec3 offsets[] = {
      {-0.3f, 0.3f, -0.3f}, {0.3f, 0.3f, 0.3f}, {0.3f, 0.8f, -0.3f}, {-0.3f, 0.8f, 0.3f}, {0, 1.2f, 0}};
  int k = 0;
  for (Vec3 at : offsets) {
    // The tilt comes from the offset, so the pieces don't lie parallel: x = 0.3 and z = -0.3 give
    // 12 degrees about x and -18 about y, while the top piece at x = z = 0 stays straight.
    GameObject* piece = Drawn(root.get(), "Piece" + std::to_string(k++), BuildBox({0.5f, 0.5f, 0.5f}), material, at,
                              Quat::Euler(at.x * 40, at.z * 60, 0));
    // The collider repeats the drawn box's size; change both together or the shards will float or
    // sink in.
    piece->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    piece->AddComponent<Rigidbody>()->mass = 15;
  }
  Puff(root->CreateChild("Particles"), puff, 24, 3, 0.6f, false);
  // Longer than the 1.4 s a puff particle can live, so the puff has faded before the pieces go.
  root->AddComponent<game::TimedDestroyerMultiple>()->time = 3;
  return root;
}

void RegisterMisc(Resources& r) {
  const WorldPalette& p = Palette();
  r.RegisterTemplate("Misc/PointBoxRigidbody", [&p] {
    return Debris("PointBoxRigidbody", p.checkpoint, {0.4f, 1, 0.5f, 0.8f});
  });
  r.RegisterTemplate("Misc/AntiBoxRigidbody", [&p] {
    return Debris("AntiBoxRigidbody", p.barrier, {1, 0.4f, 0.3f, 0.8f});
  });
  r.RegisterTemplate("Misc/PropDebris", [&p] { return Debris("PropDebris", p.rampYellow, {0.8f, 0.8f, 0.7f, 0.7f}); });
  r.RegisterTemplate("Misc/SpeedBooster", [] {
    auto root = std::make_unique<GameObject>("SpeedBooster");
    root->AddComponent<game::SpeedBooster>();
    return root;
  });
  r.RegisterTemplate("Misc/TntEffect", [] {
    auto root = std::make_unique<GameObject>("TntEffect");
    Puff(root->CreateChild("Fire"), {1, 0.55f, 0.15f, 1}, 60, 14, 1.6f, false);
    Puff(root->CreateChild("Smoke"), {0.25f, 0.22f, 0.2f, 0.9f}, 40, 6, 2.5f, false);
    auto* flash = root->AddComponent<Light>();
    flash->type = LightType::Point;
    flash->color = {1, 0.7f, 0.3f, 1};
    flash->intensity = 4;
    flash->range = 30;
    // Both bursts are over after at most 1.4 s, so this leaves the smoke time to fade before the
    // whole effect, light included, is removed.
    root->AddComponent<game::TimedDestroyer>()->time = 2.5f;
    return root;
  });
  r.RegisterTemplate("Misc/EngineCrashedSmoke", [] {
    auto root = std::make_unique<GameObject>("EngineCrashedSmoke");
    GameObject* smoke = root->CreateChild("Smoke");
    smoke->transform().SetLocalPosition({0, 0.8f, 1.4f});  // over the bonnet
    // Loops and has no timer, unlike the blast above: it smokes until whoever spawned it removes
    // it.
    Puff(smoke, {0.18f, 0.18f, 0.18f, 0.7f}, 14, 1.5f, 0.7f, true);
    return root;
  });
  // Burned tyres: sparks streaming off a rear wheel, and the bare rim that replaces its tyre.
  r.RegisterTemplate("Misc/TireSparks", [] {
    auto root = std::make_unique<GameObject>("TireSparks");
    ParticleSystem* sparks = Puff(root.get(), {1, 0.75f, 0.3f, 1}, 40, 4, 0.12f, true);
    // These lines must follow Puff, which sets its own lifetime and end size. Sparks live shorter,
    // fall, and shrink to 0.3 of their size where a puff would swell.
    sparks->gravityModifier = 0.6f;
    sparks->startLifetime = {0.2f, 0.5f};
    sparks->endSizeMultiplier = 0.3f;
    return root;
  });
  r.RegisterTemplate("Misc/OuterRim", [&p] {
    auto root = std::make_unique<GameObject>("OuterRim");
    // The quarter turn about z lays the upright cylinder along x, the direction of a wheel's axle.
    Drawn(root.get(), "Rim", BuildCylinder(0.28f, 0.2f, 16), p.lampPost, {}, Quat::Euler(0, 0, 90));
    return root;
  });
  r.RegisterTemplate("Misc/NavArrow", [&p] {
    auto root = std::make_unique<GameObject>("NavArrow");
    root->AddComponent<game::NavArrow>();
    // The shaft reaches from z = -0.9 to 0.3 and the head sits ahead of it at 0.6, so the arrow
    // points along +z.
    Drawn(root.get(), "Shaft", BuildBox({0.3f, 0.12f, 1.2f}), p.gate, {0, 0, -0.3f});
    Drawn(root.get(), "Head", BuildWedge({0.9f, 0.12f, 0.7f}), p.gate, {0, 0, 0.6f}, Quat::Euler(0, 180, 0));
    return root;
  });
  r.RegisterTemplate("Misc/GravitySound", [&r] {
    auto root = std::make_unique<GameObject>("GravitySound");
    auto* source = root->AddComponent<AudioSource>();
    // The clip is looked up when the template is built, not when it is registered, so the order of
    // the registrars doesn't matter. The lambda keeps a reference to the table, which must outlive
    // it.
    source->clip = r.LoadAsset<AudioClip>("Audios/GravityLoop");
    source->loop = true;
    source->playOnAwake = true;
    source->volume = 0.6f;
    return root;
  });
  // Shop signs, spawned over the entrances by their ShopIconSpawner.
  for (const char* shop : {"TuningShopIcon", "CarShopIcon"}) {
    // Copied into the lambda, because the loop variable is gone by the time the template is built.
    std::string name = shop;
    r.RegisterTemplate(std::string("Misc/") + shop, [&p, name] {
      auto root = std::make_unique<GameObject>(name);
      bool tuning = name == "TuningShopIcon";
      // A 6 m pole centred at 3 m stands on the ground. The sign spans 5.8 to 7.4 m, so the pole's
      // top ends inside it and no gap shows.
      Drawn(root.get(), "Pole", BuildCylinder(0.12f, 6, 8), p.lampPost, {0, 3, 0});
      Drawn(root.get(), "Sign", BuildBox({3.6f, 1.6f, 0.3f}), tuning ? p.shopSign : p.rampBlue, {0, 6.6f, 0});
      Drawn(root.get(), "Emblem", tuning ? BuildCylinder(0.55f, 0.35f, 6) : BuildSphere(0.55f, 12, 8), p.marking,
            {0, 6.6f, -0.2f}, Quat::Euler(90, 0, 0));
      root->AddComponent<game::EventIconRotator>();
      return root;
    });
  }
}

// --- Challenge helpers ("Events/", "TimerObject") ---------------------------------------

// The moving checkpoint: a trigger tagged "checkpoint" with a gate whose panel flashes on a pass.
std::unique_ptr<GameObject> CheckpointGate(const std::string& name, std::shared_ptr<Material> colour, float width) {
  const WorldPalette& p = Palette();
  auto root = std::make_unique<GameObject>(name);
  // The tag and layer sit on the root, on the same object as the trigger box. The posts and panel
  // are drawn without colliders, so they don't stop a car.
  root->SetTag("checkpoint");
  root->SetLayer(kTriggersLayer);
  auto* box = root->AddComponent<BoxCollider>();
  box->isTrigger = true;
  // Six metres high and centred at 3, so the trigger starts at ground level; its width matches the
  // posts, which stand at ±7 for a gate 14 wide.
  box->size = {width, 6, 3};
  box->center = {0, 3, 0};
  for (float side : {-1.0f, 1.0f})
    Drawn(root.get(), side < 0 ? "PostLeft" : "PostRight", BuildCylinder(0.2f, 5, 10), p.lampPost,
          {side * width / 2, 2.5f, 0});
  GameObject* panel = Drawn(root.get(), "Panel", BuildBox({width, 0.8f, 0.15f}), colour, {0, 5.2f, 0});
  // The flash on each pass: the challenge code restarts both tweens.
  auto* grow = panel->AddComponent<ScaleTween>();
  // Both tweens end at the panel's resting look, full size and opaque, so repeated passes don't
  // add up.
  grow->from = {1.15f, 1.8f, 1.15f};
  grow->to = Vec3::One();
  grow->duration = 0.4f;
  grow->ease = Ease::OutQuad;
  auto* fade = panel->AddComponent<AlphaTween>();
  fade->from = 0.3f;
  fade->to = 1;
  fade->duration = 0.4f;
  root->AddComponent<game::CheckpointRotator>()->panelObject = panel;
  return root;
}

// A floating marker above a start: a coloured diamond in a glowing halo of its colour, turned to
// the camera so the halo is always a full circle around it.
std::unique_ptr<GameObject> EventIcon(const std::string& name, std::shared_ptr<Material> colour,
                                      std::shared_ptr<Material> halo) {
  auto root = std::make_unique<GameObject>(name);
  GameObject* body = root->CreateChild("Marker");
  body->transform().SetLocalPosition({0, 6, 0});
  // The rotator goes on the raised marker and not on the root, so gem and halo turn together about
  // their own centre while the root keeps its placement.
  body->AddComponent<game::EventIconRotator>();
  // Four segments around and two from pole to pole reduce the sphere to an eight-faced diamond.
  Drawn(body, "Gem", BuildSphere(0.9f, 4, 2), colour, {}, {});
  // A plane faces up; turned a quarter about x it faces the camera the marker is turned to.
  Drawn(body, "Halo", BuildPlane({kHaloSize, kHaloSize}), std::move(halo), {0, 0, 0.3f}, Quat::Euler(-90, 0, 0));
  // Matched by name: renaming this icon in RegisterEventHelpers without changing it here would
  // leave it without its keeper.
  if (name == "SpeedCameraIcon") {
    auto* keeper = root->AddComponent<game::EventIconKeeper>();
    (void)keeper;  // world labels come with the art pass; the keeper's labels stay empty until then
  }
  return root;
}

void RegisterEventHelpers(Resources& r) {
  const WorldPalette& p = Palette();
  r.RegisterTemplate("Events/CheckpointCollider",
                     [&p] { return CheckpointGate("CheckpointCollider", p.checkpoint, 14); });
  r.RegisterTemplate("Events/CheckpointColliderParkour",
                     [&p] { return CheckpointGate("CheckpointColliderParkour", p.rampYellow, 10); });
  r.RegisterTemplate("Events/DriftCheckpoint", [&p] { return CheckpointGate("DriftCheckpoint", p.gravity, 16); });
  r.RegisterTemplate("TimerObject", [] {
    auto root = std::make_unique<GameObject>("TimerObject");
    root->AddComponent<game::TimerObject>();
    return root;
  });
  struct Icon {
    const char* name;
    std::shared_ptr<Material> colour;
  };
  for (const Icon& icon :
       {Icon{"TimeTrialIcon", p.checkpoint}, Icon{"ParkourIcon", p.rampYellow}, Icon{"SpeedCameraIcon", p.boost},
        Icon{"DriftExtremeIcon", p.gravity}, Icon{"StreetShowIcon", p.barrier}}) {
    std::string name = icon.name;
    // The icon list lives only as long as the loop, so the lambda below takes its own copies of
    // the name and the shared pointers.
    auto colour = icon.colour;
    // One halo material for each kind of icon, shared by every icon built from that template.
    auto halo = std::make_shared<Material>(name + "Halo", "Glow");
    const Color c = colour->color();
    // Reads the gem's colour once: a red of 0.8 gives 0.68 here. Recolouring the gem later doesn't
    // change the halo.
    halo->SetColor({c.r * kHaloStrength, c.g * kHaloStrength, c.b * kHaloStrength, 1});
    halo->SetMainTexture(ui::Ring(r, kHaloRingWidth));
    halo->renderQueue = 3000;
    r.RegisterTemplate(std::string("Events/Icons/") + icon.name,
                       [name, colour, halo] { return EventIcon(name, colour, halo); });
  }
}

}  // namespace

GameObject* AddCoin(GameObject* parent, const std::string& name, Vec3 at) {
  const WorldPalette& p = Palette();
  GameObject* coin = parent->CreateChild(name);
  coin->transform().SetLocalPosition(at);
  coin->SetTag("cash");
  coin->SetLayer(kTriggersLayer);
  auto* sphere = coin->AddComponent<SphereCollider>();
  sphere->isTrigger = true;
  // The sphere is centred on the coin object's origin, while the disc is drawn 0.9 m higher and on
  // edge, from 0.35 to 1.45 m. Pass a point at road height as the position.
  sphere->radius = 1.2f;
  Drawn(coin, "Coin", BuildCylinder(0.55f, 0.12f, 20), p.coin, {0, 0.9f, 0}, Quat::Euler(90, 0, 0));
  return coin;
}

void RegisterWorldResources(Engine& engine) {
  Resources& r = engine.resources();
  RegisterSounds(r);
  RegisterMisc(r);
  RegisterEventHelpers(r);
}

}  // namespace cw::content
