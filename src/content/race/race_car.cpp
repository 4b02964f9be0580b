/*
 * Assembles one complete race car as a tree of game objects that belongs to no scene yet, and
 * hands it to the caller to instantiate. BuildRaceCar turns the car id into a design, takes the
 * body geometry from that, and hangs physics, effects, wheels, lamps and drivers on a single root.
 * The CarEngine is the hub: wheel models, wheel colliders, wheel effects and lamp groups are built
 * after it and then wired into its fields. Some children ("c", "Eye", "InteriorHi", "InteriorLow")
 * are looked up by name in race_scene.cpp, so renaming one here means changing it there too.
 */
#include "content/race/race_car.h"

#include <array>
#include <string>

#include "content/cars/car_body.h"
#include "content/cars/car_design.h"
#include "content/cars/car_materials.h"
#include "content/cars/car_model_paths.h"
#include "content/cars/wheel_models.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_asset_paths.h"
#include "game/race/ai_control.h"
#include "game/race/car_control.h"
#include "game/race/car_engine.h"
#include "game/race/track_manager.h"
#include "game/race/wheel_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/resources/resources.h"

namespace cw::content::race {

namespace {

// Index order for the per-wheel arrays in BuildRaceCar: even is right, odd is left, the first two
// are the front axle. The engine's fields are filled by these same indices.
constexpr std::array<const char*, 4> kWheelNames = {"FR", "FL", "RR", "RL"};
constexpr float kMass = 1200;              // kg
// Used twice, for the engine's suspension range and for the height of the wheel colliders. Both
// must come from this one value or the tyres no longer stand at ground level.
constexpr float kSuspensionRange = 0.12f;  // m
constexpr float kTopSpeed = 165;           // the model's "mph" units (about 51 m/s)

std::shared_ptr<Material> Mat(Resources& r, std::string_view path) { return r.LoadAsset<Material>(path); }

// The parent owns the new child, so the returned pointer is good for as long as the parent's tree
// exists. Materials are matched to the mesh's sub-meshes by position in the vector.
GameObject* AddMesh(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials, Vec3 at = {}) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->sharedMaterials = std::move(materials);
  return o;
}

// The colour goes into both the base and the emission slot of an unlit material, so the lamp looks
// the same in sun and in shade.
std::shared_ptr<Material> Glow(std::string name, Color color) {
  auto m = std::make_shared<Material>(std::move(name), "Unlit");
  m->SetColor(color);
  m->SetColor("_EmissionColor", color);
  return m;
}

// One slot per body sub-mesh, filled by index rather than in sequence. Paint, hood and roof share
// the same material object, so recolouring it changes the three together; a sub-mesh added to the
// body needs a line here, or its slot stays null.
std::vector<std::shared_ptr<Material>> BodyMaterials(Resources& r, std::string_view id,
                                                     std::shared_ptr<Material> paint) {
  std::vector<std::shared_ptr<Material>> m(kBodySubMeshCount);
  m[kBodyPaint] = paint;
  m[kBodyHood] = paint;
  m[kBodyRoof] = paint;
  m[kBodyTrim] = Mat(r, "CarMaterials/trim");
  m[kBodyChrome] = Mat(r, "CarMaterials/chrome");
  m[kBodyHeadLamp] = Mat(r, "CarMaterials/headlamp");
  m[kBodyTailLamp] = Mat(r, game::BrakeLightMaterialPath(id));
  m[kBodyIndicator] = Mat(r, "CarMaterials/indicator");
  m[kBodyReverseLamp] = Mat(r, "CarMaterials/reverse");
  m[kBodyPlate] = Mat(r, "CarMaterials/plate");
  m[kBodyWindscreen] = Mat(r, "CarMaterials/window");
  m[kBodySideWindows] = Mat(r, "CarMaterials/window");
  return m;
}

// Lamps that light up: a small glowing quad on each lamp of the body, one mesh for the group.
GameObject* LampGroup(GameObject& root, std::string name, const std::vector<Vec3>& at, std::shared_ptr<Material> m) {
  auto quad = BuildBox({0.22f, 0.1f, 0.02f}, {}, "RaceLamp");
  // The name is copied here and moved away in the return statement below; swapping the two would
  // leave the mesh with a truncated name.
  auto lamps = std::make_shared<Mesh>("RaceLamps" + name);
  // Each quad is shifted 2 cm towards the rear of the car, so it does not lie in the same plane as
  // the lamp it covers.
  for (const Vec3& p : at) AppendMesh(*lamps, *quad, p + Vec3{0, 0, -0.02f});
  lamps->RecalculateBounds();
  return AddMesh(root, std::move(name), lamps, {std::move(m)});
}

// Rises from 90 at 1000 to a peak of 120 at 4000, then falls to 100 at 5500. That last key matches
// kMaxRpm, the full scale of the rev bar in race_hud.cpp.
KeyframeCurve TorqueCurve() {
  KeyframeCurve curve({{1000, 90}, {2500, 110}, {4000, 120}, {5500, 100}});
  curve.SmoothTangents();
  return curve;
}

}  // namespace

std::unique_ptr<GameObject> BuildRaceCar(Resources& r, std::string_view carId, Color paintColor, bool isPlayer) {
  const std::string id(carId);
  // An id that is not in the catalogue leaves the index at 0, and a repeated id takes its last
  // position, since the loop does not stop at a match.
  int index = 0;
  const auto catalogue = CarCatalogue();
  for (size_t i = 0; i < catalogue.size(); ++i)
    if (catalogue[i].carID == carId) index = static_cast<int>(i);
  const CarDesign design = DesignForCar(id, index);
  const CarBodyGeometry g = BuildCarBody(design, id);

  auto root = std::make_unique<GameObject>("RaceCar" + id);
  auto* body = root->AddComponent<Rigidbody>();
  body->mass = kMass;
  body->angularDrag = 0.05f;
  auto* lower = root->AddComponent<BoxCollider>();
  lower->center = g.lowerCentre;
  lower->size = g.lowerSize;
  GameObject* cabin = root->CreateChild("Cabin");
  auto* cabinBox = cabin->AddComponent<BoxCollider>();
  cabinBox->center = g.cabinCentre;
  cabinBox->size = g.cabinSize;

  // The loaded paint is duplicated before it is coloured, because the asset can be shared and
  // SetColor on it would repaint its other users. When no paint asset loads, a plain material
  // takes its place, so SetColor has something to work on.
  auto paint = Mat(r, CarPaintPath(id));
  paint = paint ? paint->Duplicate("RacePaint" + id) : std::make_shared<Material>("RacePaint" + id);
  paint->SetColor(paintColor);
  AddMesh(*root, "Body", g.body, BodyMaterials(r, id, paint));

  GameObject* com = root->CreateChild("CenterOfMass");
  // The root's origin is at ground level, so this puts the centre of mass 20 cm above the road;
  // raising it makes the car roll more readily in corners.
  com->transform().SetLocalPosition({0, 0.2f, 0});
  GameObject* chase = root->CreateChild("c");
  chase->transform().SetLocalPosition(g.chaseTarget);

  auto* engine = root->AddComponent<game::CarEngine>();
  engine->_centerOfMass = &com->transform();
  engine->_engineTorqueCurve = TorqueCurve();
  engine->_topSpeed = kTopSpeed;
  engine->_isPlayer = isPlayer;
  engine->_suspensionRange = kSuspensionRange;
  engine->_suspensionSpringFront = 32000;
  engine->_suspensionSpringRear = 30000;
  engine->_suspensionDamper = 3200;

  // Smoke and skid marks are shared by the car's four wheels.
  GameObject* effects = root->CreateChild("Effects");
  auto* smoke = effects->AddComponent<ParticleSystem>();
  smoke->looping = false;
  smoke->playOnAwake = false;
  // With emission, looping and play-on-awake off, the system makes no smoke by itself. The
  // WheelEffects added further down receive it.
  smoke->emissionEnabled = false;
  smoke->startColor = {0.75f, 0.75f, 0.75f, 0.5f};
  smoke->endColorMultiplier = {1, 1, 1, 0};
  smoke->endSizeMultiplier = 3;
  smoke->gravityModifier = -0.05f;
  smoke->maxParticles = 200;
  smoke->material = Mat(r, "Misc/SkidMat");
  GameObject* trail = effects->CreateChild("SkidTrail");
  auto* marks = trail->AddComponent<TrailRenderer>();
  marks->time = 10;
  marks->startWidth = marks->endWidth = design.tyreWidth;
  marks->startColor = {0.05f, 0.05f, 0.05f, 0.7f};
  marks->endColor = {0.05f, 0.05f, 0.05f, 0.4f};
  // The trail is a template for the wheels' skidTrailPrefab, and stays inactive so that it leaves
  // no mark of its own.
  trail->SetActive(false);
  effects->transform().SetLocalPosition({});

  // Wheels: colliders at the top of their travel, so at rest each tyre stands on the ground.
  GameObject* colliders = root->CreateChild("Wheels");
  GameObject* models = root->CreateChild("WheelModels");
  // One mesh per side for the visible wheels (tyre and rim as two sub-meshes), so a wheel is a
  // single object; the right side is the left turned round.
  auto tyre = BuildTyreMesh("040", 1.0f);
  auto rim = BuildRimMesh("R01");
  std::array<std::shared_ptr<Mesh>, 2> wheelMesh;
  for (size_t side = 0; side < 2; ++side) {
    wheelMesh[side] = std::make_shared<Mesh>(side ? "RaceWheelRight" : "RaceWheelLeft");
    const Quat turn = side ? Quat::Euler(0, 180, 0) : Quat::Identity();
    // The final argument picks the sub-mesh: 0 for the tyre, 1 for the rim. wheelMats below lists
    // its materials in that same order.
    AppendMesh(*wheelMesh[side], *tyre, {}, turn, design.WheelScale(), 0);
    AppendMesh(*wheelMesh[side], *rim, {}, turn, design.WheelScale(), 1);
    wheelMesh[side]->RecalculateBounds();
  }
  const std::vector<std::shared_ptr<Material>> wheelMats = {Mat(r, "CarMaterials/tire"), Mat(r, "CarMaterials/rim")};
  // At most one skid sound plays at a time, so the four wheels share one source.
  GameObject* skidSound = root->CreateChild("SkidSound");
  auto* skid = skidSound->AddComponent<AudioSource>();
  skid->clip = r.LoadAsset<AudioClip>(kSkidSound);
  skid->loop = true;
  skid->volume = 0.5f;
  skid->spatialBlend = 1;
  skid->playOnAwake = false;
  std::array<Ref<Transform>, 4> visuals;
  std::array<Ref<WheelCollider>, 4> wheels;
  std::array<Ref<game::WheelEffects>, 4> wheelFx;
  for (size_t i = 0; i < 4; ++i) {
    // For example i = 2 is "RR": not front, but right, so it takes positive x, the rear axle and
    // wheelMesh[1]. With a wheel radius of 0.30 m its height is 0.30 + 0.06 = 0.36 m.
    const bool front = i < 2, right = i % 2 == 0;
    const Vec3 at{(right ? 1.0f : -1.0f) * design.TrackHalf(), design.wheelRadius + kSuspensionRange * 0.5f,
                  front ? design.FrontAxleZ() : design.RearAxleZ()};
    GameObject* w = colliders->CreateChild(kWheelNames[i]);
    w->transform().SetLocalPosition(at);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = design.wheelRadius;
    wheels[i] = wheel;
    auto* fx = w->AddComponent<game::WheelEffects>();
    fx->skidParticles = smoke;
    fx->skidTrailPrefab = trail;
    fx->skidSound = skid;
    wheelFx[i] = fx;
    visuals[i] =
        &AddMesh(*models, std::string(kWheelNames[i]) + "Wheel", wheelMesh[right ? 1 : 0], wheelMats, at)->transform();
  }
  engine->_FRWheel = visuals[0];
  engine->_FLWheel = visuals[1];
  engine->_RRWheel = visuals[2];
  engine->_RLWheel = visuals[3];
  engine->_wheelCollider_Fr = wheels[0];
  engine->_wheelCollider_Fl = wheels[1];
  engine->_wheelCollider_Rr = wheels[2];
  engine->_wheelCollider_Rl = wheels[3];
  engine->_wheelEffects_Fr = wheelFx[0];
  engine->_wheelEffects_Fl = wheelFx[1];
  engine->_wheelEffects_Rr = wheelFx[2];
  engine->_wheelEffects_Rl = wheelFx[3];

  engine->brakeEffects = LampGroup(*root, "BrakeLights", g.brakeLights, Glow("RaceBrakeGlow", {1, 0.08f, 0.05f, 1}));
  engine->reverseEffect = LampGroup(*root, "ReverseLights", g.reverseLights, Glow("RaceReverseGlow", {1, 1, 1, 1}));

  root->AddComponent<game::TrackManager>()->_cName = id;
  if (isPlayer) {
    root->AddComponent<game::CarControl>();
    GameObject* hi = root->CreateChild("InteriorHi");
    // One list serves both seats and dashboard, so the two meshes must number their sub-meshes
    // alike: trim, seat, chrome, skin.
    std::vector<std::shared_ptr<Material>> inside = {Mat(r, "CarMaterials/trim"), Mat(r, "CarMaterials/seat"),
                                                     Mat(r, "CarMaterials/chrome"), Mat(r, "CarMaterials/skin")};
    AddMesh(*hi, "Seats", g.seats, inside);
    AddMesh(*hi, "Dashboard", g.dashboard, inside);
    GameObject* low = root->CreateChild("InteriorLow");
    auto dark = std::make_shared<Material>("RaceInteriorLow");
    dark->SetColor({0.03f, 0.03f, 0.035f, 1});
    // Shrunk to 90% of the cabin's size about the same centre, so the dark box stays clear of the
    // cabin's outer faces.
    AddMesh(*low, "Box", BuildBox(g.cabinSize * 0.9f, g.cabinCentre, "RaceInteriorBox"), {dark});
    GameObject* eye = root->CreateChild("Eye");
    eye->transform().SetLocalPosition(g.driverHead);
  }
  // Computer cars drive themselves; the player's car carries a sleeping driver for the autopilot.
  auto* ai = root->AddComponent<game::AiControl>();
  ai->_brakeCondition = game::BrakeCondition::TargetDirectionDiference;
  ai->_cautiousMaxAngle = 40;
  ai->_cautiousSpeedFactor = 0.3f;
  ai->_lateralWanderDistance = 1.5f;
  ai->_start = true;
  // The component exists on the player's car as well, merely disabled, which is why race_scene.cpp
  // can give a target to either kind of car.
  ai->SetEnabled(!isPlayer);
  return root;
}

}  // namespace cw::content::race
