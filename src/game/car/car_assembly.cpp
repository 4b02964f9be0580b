/*
 * Builds the player's car, either drivable at a start position or as a display model, by
 * instantiating templates and recording the results in TheManager's static fields. The steps hand
 * their results on through those statics, so order matters: car values come before paint colours,
 * the chase camera before the body it will follow, and the body before its parts, wheels and
 * calipers. The drivable build assembles everything on an unturned car and rotates it afterwards.
 * The remaining functions act on the finished car through the same statics, covering suspension,
 * brake glow, lens flares, sounds and repair.
 */
#include "game/car/car_assembly.h"

#include <string>

#include "game/car/body_part_mount.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_collision.h"
#include "game/car/car_keeper.h"
#include "game/car/car_material_paths.h"
#include "game/car/catalogue_record.h"
#include "game/car/front_lens.h"
#include "game/car/layer_editor.h"
#include "game/car/lens_flares_array.h"
#include "game/car/mesh_shadow_editor.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/part_properties.h"
#include "game/car/rear_lens_flare.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/onfoot/cutscene.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/projector.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {

using M = TheManager;

// The stored ride height is clamped to this range before it becomes suspension travel, so a stored
// 0 gives 0.06 and not a wheel without travel.
constexpr float kMinRideHeight = 0.06f;  // m of travel
constexpr float kMaxRideHeight = 0.5f;
constexpr float kBuildDamper = 3000;  // N·s/m on every wheel of a built car
constexpr Vec3 kHeadLensPivot{0, 1, 4.5f};
constexpr Vec3 kRearLensPivot{0, 1, -4.5f};

ProfileStore Profile(Engine& engine) { return ProfileStore(*engine.services().store); }

std::shared_ptr<Material> LoadMaterial(Engine& engine, std::string_view path) {
  auto m = engine.resources().LoadAsset<Material>(path);
  // The log key contains the path, so each missing material is reported once however many builds
  // ask for it. The caller still gets null.
  if (!m) LogOnce(LogLevel::Error, std::string("car material ") + std::string(path), "no material at \"{}\"", path);
  return m;
}

// Returns null when the asset is missing, logged once per path; callers must test for it and skip
// their step.
GameObject* LoadTemplate(Engine& engine, std::string_view path) {
  GameObject* t = engine.resources().Load(path);
  if (!t) LogOnce(LogLevel::Error, std::string("car asset ") + std::string(path), "no car asset at \"{}\"", path);
  return t;
}

// Slots 1 and 3 are the right-hand wheels: the left-hand models turned about the vertical.
Quat WheelSlotRotation(int slot) { return slot % 2 == 1 ? Quat::Euler(0, 180, 0) : Quat::Identity(); }

}  // namespace

// ---- Builds ---------------------------------------------------------------------------------------

void CarAssembly::CreateCarForGamePlay(Engine& engine, Transform& startTransform) {
  // Runs before the current car's values are read, which is why GetMaterials works out the car ID
  // from the profile itself.
  GetMaterials(engine);
  M::GetCurrentCarValues(engine, true);
  SetPartColors(engine);
  // The camera rig has to exist before the body, because InstantiateCarBody gives it its target
  // and scales its distance and height.
  InstantiateChaseCamera(engine);
  InstantiateCarBody(engine, startTransform);
  GameObject* car = M::carObject.Get();
  if (!car) return;  // the model is missing; already logged
  InstantiateBodyParts(engine, false);
  M::SetCarPerformance(engine);

  // Everything above was mounted on an unturned car; only now does it face the start.
  Quat start = startTransform.rotation();
  car->transform().SetRotation(start);
  // The rig is instantiated without a parent, so turning the car does not turn it and it needs the
  // start rotation itself.
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->transform().SetRotation(start);

  VehicleController* controller = M::vehicleController.Get();
  // The right-hand wheels, slots 1 and 3, supply the stock sideways positions. They must be read
  // before SetSuspension below moves the wheels, since it offsets these values and mirrors them
  // for the left side.
  if (controller) {
    if (WheelCollider* fr = controller->wheels[1].collider.Get())
      M::stockFrontPositionX = fr->transform().localPosition().x;
    if (WheelCollider* rr = controller->wheels[3].collider.Get())
      M::stockRearPositionX = rr->transform().localPosition().x;
  }
  ProfileStore profile = Profile(engine);
  float camber = profile.GetForCar(M::currentCarID, keys::CurrentCamberValue);
  float height =
      Clamp(profile.GetForCar(M::currentCarID, keys::CurrentSuspensionHeightValue), kMinRideHeight, kMaxRideHeight);
  SetSuspension(camber, height);

  GameObject* parts = M::currentPartsPosition.Get();
  CarKeeper* keeper = M::carKeeper.Get();
  // The pivots are placed in the parts anchor's local space, so they end up ahead of and behind
  // the car even though it has already been turned to its start.
  if (parts && keeper) {
    GameObject* head = parts->CreateChild("HeadLensPivot");
    head->transform().SetLocalPosition(kHeadLensPivot);
    GameObject* rear = parts->CreateChild("RearLensPivot");
    rear->transform().SetLocalPosition(kRearLensPivot);
    keeper->headLensPivot = &head->transform();
    keeper->rearLensPivot = &rear->transform();
    // The lens classes keep their pivot in a static, so each build has to point it at the new car.
    FrontLens::pivot = keeper->headLensPivot;
    RearLensFlare::pivot = keeper->rearLensPivot;
  }
}

// Uses a holder with part anchors in place of the drivable body, and passes `menu` as true so that
// lights and effects are left out. It loads no materials and applies no paint; apart from what
// GetCurrentCarValues does, those statics keep what they held.
void CarAssembly::CreateCarForMenu(Engine& engine, Transform& carPartsPosition, bool getCar) {
  M::GetCurrentCarValues(engine, getCar);
  InstantiateCarPartsSimple(engine, carPartsPosition);
  InstantiateBodyParts(engine, true);
}

// ---- Materials ------------------------------------------------------------------------------------

void CarAssembly::GetMaterials(Engine& engine) {
  M::rimMat = LoadMaterial(engine, car_materials::kRim);
  M::tireSideMat = LoadMaterial(engine, car_materials::kTireSide);
  // The car that will be built: the same fallback for an empty or unknown ID as the car's values.
  const std::string car = CarIDToBuild(engine.resources(), Profile(engine).Get(keys::CurrentCarID));
  // This is the one material here whose path depends on the car; the others have fixed paths.
  M::brakeLightMat = LoadMaterial(engine, BrakeLightMaterialPath(car));
  M::diskMat = LoadMaterial(engine, car_materials::kDisk);
  M::diskMatDiffuse = LoadMaterial(engine, car_materials::kDiskDiffuse);
  M::wheelsLOD = LoadMaterial(engine, car_materials::kWheelsLOD);
  M::carLedMat = LoadMaterial(engine, car_materials::kCarLed);
  GetPaintMaterials(engine);
}

// The body paint is not among these: it comes from the car's record and is kept in
// carMainMaterial.
void CarAssembly::GetPaintMaterials(Engine& engine) {
  M::hoodMat = LoadMaterial(engine, car_materials::kHood);
  M::roofMat = LoadMaterial(engine, car_materials::kRoof);
  M::spoilerMat = LoadMaterial(engine, car_materials::kSpoiler);
  M::caliperMat = LoadMaterial(engine, car_materials::kCaliper);
  M::windowMat = LoadMaterial(engine, car_materials::kWindow);
  M::sideBackWindowMat = LoadMaterial(engine, car_materials::kSideBackWindow);
}

// Writes the stored look straight into the material held by carMainMaterial, not into a copy, so
// whatever renders with that material changes too. currentCarID must already be set, because both
// the fallback record and the profile values are looked up by it.
void CarAssembly::SetPartColors(Engine& engine) {
  if (!M::carMainMaterial) {
    // No garage has handed over a body material yet (a driving scene opened first): the current
    // car's own shared paint is the one its model shows.
    if (StockCarProperties* record = FindCatalogueRecord(engine.resources(), M::currentCarID))
      M::carMainMaterial = record->mat;
  }
  Material* paint = M::carMainMaterial.get();
  if (!paint) return;
  // Only showroom scenes choose the texture here; elsewhere the paint keeps the one it has and
  // just the colours and gloss below are applied.
  if (scenes::IsShowroomScene(engine.activeSceneName())) {
    // The stored family says where the vinyl lives: the shared plain and colourful lists, or the
    // car's own camouflages. Looking only at the car's own would leave a bought plain or colourful
    // vinyl off the car, and an unpaid preview on it.
    std::shared_ptr<Texture> vinyl;
    if (M::currentVinylType == "Plain" || M::currentVinylType == "Colorful") {
      // Type "Plain" with ID "010", for example, loads "Vinyls/Plain/010".
      const std::string path = "Vinyls/" + M::currentVinylType + "/" + M::currentVinylID;
      vinyl = engine.resources().LoadAsset<Texture>(path);
    }
    // The car's own textures are searched by name only when the shared lists gave nothing, and the
    // first match is kept. Without a match the paint's present texture stays.
    if (StockCarProperties* shown = ShowroomRecordOrCurrent(engine))
      for (const auto& texture : shown->texture)
        if (!vinyl && texture && texture->name() == M::currentVinylID) vinyl = texture;
    if (vinyl) paint->SetMainTexture(vinyl);
  }
  ProfileStore profile = Profile(engine);
  const std::string& car = M::currentCarID;
  paint->SetColor(profile.GetForCar(car, keys::CurrentBodyColor));
  paint->SetColor("_OverlayColor", profile.GetForCar(car, keys::CurrentVinylColor));
  // One stored softness drives both gloss values, and only the first is scaled. Softness 0.8 with
  // a multiplier of 0.5 would give 0.4 for _Glossiness and 0.8 for _ReflectionGlossiness.
  float softness = profile.GetForCar(car, keys::CurrentBodySoftness);
  paint->SetFloat("_Glossiness", softness * M::softnessMultiplier);
  paint->SetFloat("_ReflectionGlossiness", softness);
  paint->SetFloat("_Metallic", profile.GetForCar(car, keys::CurrentBodyMetallic));
}

// ---- Parts of the builds --------------------------------------------------------------------------

void CarAssembly::InstantiateChaseCamera(Engine& engine) {
  GameObject* rigTemplate = LoadTemplate(engine, kChaseCameraPath);
  if (!rigTemplate) return;
  GameObject* rig = engine.Instantiate(*rigTemplate);
  M::chaseCamera = rig->GetComponent<ChaseCamera>();
}

void CarAssembly::InstantiateCarBody(Engine& engine, Transform& carPosition) {
  // The story free-roam scene replaces the player's car with a fixed one: "010" when a cutscene
  // asks for it, otherwise "190". This has to happen before the prefab path is built, and later
  // steps that look up the current car use the new ID as well.
  if (engine.activeSceneName() == scenes::kStoryFreeroam) {
    Cutscene* cutscene = engine.FindObjectOfType<Cutscene>();
    M::currentCarID = cutscene && cutscene->instantiatecar ? "010" : "190";
    // The brake lights were loaded for the stored car; the test-drive car brakes with its own.
    M::brakeLightMat = LoadMaterial(engine, BrakeLightMaterialPath(M::currentCarID));
  }
  GameObject* model = LoadTemplate(engine, CarPrefabPath(M::currentCarID));
  if (!model) return;
  // Only the position comes from the start transform. The car stays unrotated until
  // CreateCarForGamePlay has mounted its parts.
  GameObject* car = engine.Instantiate(*model, carPosition.position(), Quat::Identity());
  auto* record = car->GetComponent<StockCarProperties>();
  // From here the paint belongs to the model actually built; a model without a record clears it.
  M::carMainMaterial = record ? record->mat : nullptr;
  M::carObject = car;
  M::vehicleController = car->GetComponent<VehicleController>();
  M::carCollision = car->GetComponent<CarCollision>();
  M::carKeeper = car->GetComponent<CarKeeper>();
  // The drivable car carries its own part anchors. Storing its keeper in the same static as the
  // display holder's lets InstantiateBodyParts serve both builds.
  M::currentPartKeeperSimple = car->GetComponent<PartKeeperSimple>();

  ChaseCamera* chase = M::chaseCamera.Get();
  if (chase) chase->SetTarget(car->transform().Find("c"));

  if (auto* flares = car->GetComponent<LensFlaresArray>()) {
    M::brakeLensFlares = flares->brakelights;
    M::backLensFlares = flares->backlights;
    M::reverseLensFlares = flares->reverselights;
    M::indicatorLensFlares = flares->indicators;
    M::headLensFlares = flares->headlights;
  }
  // A fresh car shows only its back-light flares; the other groups stay hidden until something
  // switches them on.
  SetShown(M::brakeLensFlares, false);
  SetShown(M::backLensFlares, true);
  SetShown(M::reverseLensFlares, false);
  SetShown(M::indicatorLensFlares, false);
  SetShown(M::headLensFlares, false);

  M::carStartTransform = &carPosition;

  // The distance factor is neutral at v = 0.87 and the height factor at v = 0.97. For v = 0.97 the
  // distance becomes 0.1 * 1.5 + 1 = 1.15 times stock and the height is unchanged. Distance is
  // worked out from the stock value, but height scales the rig's present one, so running this
  // twice on one rig would compound it.
  if (chase) {
    float v = Profile(engine).GetForPlayer(M::currentPlayerName, keys::CarViewDistanceMultiplier);
    chase->distance = M::stockCarViewDistance() * ((v - 0.87f) * 1.5f + 1);
    chase->height = chase->height * ((v - 0.97f) * 0.2f + 1);
  }

  if (CarKeeper* keeper = M::carKeeper.Get()) {
    for (Transform* mount : {keeper->hoodCameraTransform.Get(), keeper->insideCameraTransform.Get()}) {
      if (!mount) continue;
      // The joint is configured first, so automatic anchoring is already set when the mount is
      // switched on.
      if (auto* joint = mount->gameObject().GetComponent<ConfigurableJoint>())
        joint->autoConfigureConnectedAnchor = true;
      mount->gameObject().SetActive(true);
    }
  }

  if (GameObject* soundTemplate = LoadTemplate(engine, car_effects::kOffroadSound)) {
    GameObject* sound = engine.Instantiate(*soundTemplate, car->transform().position(),
                                           soundTemplate->transform().rotation(), &car->transform());
    M::offroadAudioSource = sound->GetComponentInChildren<AudioSource>(true);
    // Left inactive, so the off-road sound is not heard until something activates the object.
    sound->SetActive(false);
  }

  M::skidMat = LoadMaterial(engine, car_materials::kSkidMat);

  CarKeeper* keeper = M::carKeeper.Get();
  VehicleController* controller = M::vehicleController.Get();
  // The pitch limit changes only if the keeper has a value for the current engine level; otherwise
  // the controller's own limit stands.
  if (keeper && controller)
    if (auto pitch = keeper->EnginePitchFor(M::currentEngineLevel)) controller->maxEngineSoundPitch = *pitch;
}

void CarAssembly::InstantiateCarPartsSimple(Engine& engine, Transform& simplePartPosition) {
  GameObject* holderTemplate = LoadTemplate(engine, CarPartsSimplePath(M::currentCarID));
  if (!holderTemplate) return;
  // Only the position of the given transform is used, so the display model stands unrotated
  // whichever way that transform faces.
  GameObject* holder = engine.Instantiate(*holderTemplate, simplePartPosition.position(), Quat::Identity());
  M::carPartsSimple = holder;
  M::currentPartKeeperSimple = holder->GetComponent<PartKeeperSimple>();
}

// The shared second half of both builds, which relies on the body or holder step having set
// currentPartKeeperSimple. The anchors are published first because the effect, wheel and add-on
// steps read them from the statics.
void CarAssembly::InstantiateBodyParts(Engine& engine, bool menu) {
  PartKeeperSimple* keeper = M::currentPartKeeperSimple.Get();
  if (!keeper) {
    LogError("no car to mount parts on (car \"{}\")", M::currentCarID);
    return;
  }
  M::currentPartsPosition = keeper->partsParentPosition;
  for (size_t i = 0; i < 4; ++i) M::currentWheelPositions[i] = keeper->wheelPositions[i];

  if (!menu) MountEffects(engine);
  FitLeds(engine);
  MountWheels(engine);
  FitCalipers(engine, menu);

  if (GameObject* parts = M::currentPartsPosition.Get()) {
    // The chosen spoiler and hood, before the drivable car is turned to its start.
    MountBodyParts(engine, *parts, M::currentCarID, M::currentSpoilerID, M::currentHoodID);
    // The layer edit comes after the add-ons are mounted, so they are already under the anchor
    // when it runs.
    auto* layers = parts->AddComponent<LayerEditor>();
    layers->callManually = true;
    layers->layerNo = kCarPartsLayer;
    layers->EditLayers();
  }

  // The controller's springs stay, with one damper for all four wheels.
  if (VehicleController* controller = M::vehicleController.Get()) {
    // Every wheel receives the front-left wheel's spring with the damper replaced, so differing
    // values on the other wheels are overwritten. Without a front-left collider all four are left
    // alone.
    if (WheelCollider* frontLeft = controller->wheels[0].collider.Get()) {
      JointSpring spring = frontLeft->suspensionSpring;
      spring.damper = kBuildDamper;
      for (VehicleWheel& w : controller->wheels)
        if (WheelCollider* c = w.collider.Get()) c->suspensionSpring = spring;
    }
  } else if (!menu) {
    LogError("car \"{}\" has no vehicle controller", M::currentCarID);
  }
  // Set even when single parts could not be mounted; a missing part keeper is what keeps this line
  // from being reached.
  M::carInstantiated = true;
}

// Places effects where the body's flare objects stand, so it depends on the flares, chassis and
// controller that InstantiateCarBody stored. It runs while the car is still unturned.
void CarAssembly::MountEffects(Engine& engine) {
  VehicleController* controller = M::vehicleController.Get();
  GameObject* chassis = controller ? controller->chassis.Get() : nullptr;
  if (!chassis) {
    LogError("car \"{}\" has no chassis for its lights and effects", M::currentCarID);
    return;
  }

  GameObject* nosParent = chassis->CreateChild("NosLightEffectParent");
  // All the nos effects hang under this one inactive parent, so a single switch shows or hides
  // them together.
  nosParent->SetActive(false);
  M::nosLightEffectParent = nosParent;
  // The list is static and may still hold an earlier car's effects, so it is emptied before one
  // entry per brake flare is added.
  M::nosLights.clear();
  GameObject* brakes = M::brakeLensFlares.Get();
  GameObject* nosTemplate = LoadTemplate(engine, car_effects::kNosLightEffect);
  if (brakes && nosTemplate)
    for (int i = 0; i < brakes->transform().childCount(); ++i) {
      Vec3 at = brakes->transform().GetChild(i)->position();
      GameObject* nos = engine.Instantiate(*nosTemplate, at, Quat::Identity(), &nosParent->transform());
      M::nosLights.push_back(nos->GetComponentInChildren<ParticleSystem>(true));
    }

  GameObject* heads = M::headLensFlares.Get();
  GameObject* lightTemplate = LoadTemplate(engine, car_effects::kHeadLight);
  if (heads && lightTemplate && heads->transform().childCount() > 0) {
    Vec3 at = heads->transform().GetChild(0)->position();
    GameObject* light =
        engine.Instantiate(*lightTemplate, at, lightTemplate->transform().rotation(), &chassis->transform());
    light->SetName("HeadLight");
    Vec3 p = light->transform().localPosition();
    // Centres the lamp across the car while keeping the flare's height and forward position: local
    // {0.7, 0.6, 2} becomes {0, 0.6, 2}.
    light->transform().SetLocalPosition({0, p.y, p.z});
    // Dipped 10°; the quaternion's y and z are taken as angles (0 for a lamp authored unturned).
    Quat q = light->transform().localRotation();
    light->transform().SetLocalEulerAngles({10, q.y, q.z});
    M::headLightsParent = light;
    M::headLight = light->GetComponentInChildren<Light>(true);
  } else if (!heads || heads->transform().childCount() == 0) {
    LogError("car \"{}\" has no headlight to aim its lamp from", M::currentCarID);
  }

  GameObject* parts = M::currentPartsPosition.Get();
  GameObject* wheel0 = M::currentWheelPositions[0].Get();
  if (GameObject* camerasTemplate = LoadTemplate(engine, car_effects::kCinematicCameraPositions);
      camerasTemplate && parts) {
    Vec3 anchor = parts->transform().position();
    // The camera positions sit 0.5 above the first wheel's anchor, or above the parts anchor if
    // there is no wheel anchor. A wheel at height 0.3 gives 0.8.
    Vec3 at{anchor.x, (wheel0 ? wheel0->transform().position().y : anchor.y) + 0.5f, anchor.z};
    M::cinematicCameraPositionsParent =
        engine.Instantiate(*camerasTemplate, at, parts->transform().rotation(), &parts->transform());
  }
}

void CarAssembly::FitLeds(Engine& engine) {
  // Any stored value other than 1 leaves the shadow projector as it is.
  if (Profile(engine).GetForCar(M::currentCarID, keys::CarLedEnabled) != 1) return;
  CarKeeper* keeper = M::carKeeper.Get();
  GameObject* shadow = keeper ? keeper->shadowProjector.Get() : nullptr;
  if (!shadow) return;
  Transform& at = shadow->transform();
  // The led projector is a copy of the shadow projector, set 0.1 lower, enlarged by 15% (a size of
  // 2 becomes 2.3) and given the led material.
  GameObject* led = engine.Instantiate(*shadow, at.position() - Vec3{0, 0.1f, 0}, at.rotation(), at.parent());
  if (auto* projector = led->GetComponentInChildren<Projector>(true)) {
    projector->orthographicSize *= 1.15f;
    projector->material = M::carLedMat;
  }
  keeper->ledProjector = led;
  // The copy takes the shadow's place, so the original goes only after everything needed has been
  // cloned from it.
  engine.Destroy(shadow);
}

void CarAssembly::MountWheels(Engine& engine) {
  // In a showroom the rims come from the record on display, which need not be the current car's;
  // elsewhere they come from the built car.
  StockCarProperties* list =
      scenes::IsShowroomScene(engine.activeSceneName()) ? ShowroomRecordOrCurrent(engine) : BuiltCarRecord(engine);
  if (list)
    for (const Ref<GameObject>& rimRef : list->rims) {
      GameObject* rim = rimRef.Get();
      auto* part = rim ? rim->GetComponent<PartProperties>() : nullptr;
      if (!part || part->partNo != M::currentRimID) continue;
      for (int i = 0; i < 4; ++i)
        if (GameObject* anchor = M::currentWheelPositions[static_cast<size_t>(i)].Get())
          M::rims[static_cast<size_t>(i)] =
              engine.Instantiate(*rim, anchor->transform().position(), WheelSlotRotation(i), &anchor->transform());
    }
  const float s = CurrentRimSize(M::currentTireSizeID);
  // Only y and z are scaled, so the rim's size across the car stays the same. Tyre size "050"
  // gives {1, 0.9, 0.9}.
  for (const Ref<GameObject>& rim : M::rims)
    if (GameObject* r = rim.Get()) r->transform().SetLocalScale({1, s, s});

  std::string tirePath = TirePath(M::currentTireType, M::currentTireSizeID);
  GameObject* tire = LoadTemplate(engine, tirePath);
  if (!tire) return;
  for (int i = 0; i < 4; ++i)
    if (GameObject* anchor = M::currentWheelPositions[static_cast<size_t>(i)].Get()) {
      GameObject* t =
          engine.Instantiate(*tire, anchor->transform().position(), WheelSlotRotation(i), &anchor->transform());
      // Tyres keep scale 1 because the size is already part of the path they were loaded from,
      // whereas one rim model is scaled to suit each size.
      t->transform().SetLocalScale({1, 1, 1});
      M::tires[static_cast<size_t>(i)] = t;
    }
}

void CarAssembly::FitCalipers(Engine& engine, bool menu) {
  M::calipers.clear();
  // The search goes by tag, not by car, and the order of its results decides which wheel each
  // caliper is paired with below.
  for (GameObject* caliper : engine.FindObjectsWithTag("caliper")) M::calipers.push_back(caliper);

  if (menu) {
    GameObject* holder = M::carPartsSimple.Get();
    if (!holder) return;
    if (GameObject* shadow = LoadTemplate(engine, CarShadowPath(M::currentCarID)))
      engine.Instantiate(*shadow, holder->transform().position(), holder->transform().rotation(), &holder->transform());
    // The shadow editor is needed for a single pass over the renderers and is then removed from
    // the holder.
    if (auto* editor = holder->GetComponent<MeshShadowEditor>()) {
      editor->EditRenderers();
      engine.Destroy(editor);
    }
    return;
  }

  VehicleController* controller = M::vehicleController.Get();
  if (!controller) return;
  if (M::calipers.size() < 4) LogWarning("{} brake calipers found for 4 wheels", M::calipers.size());
  for (size_t i = 0; i < 4; ++i) {
    VehicleWheel& wheel = controller->wheels[i];
    // Even slots are on the left and odd ones on the right, matching WheelSlotRotation.
    bool left = i % 2 == 0;
    wheel.isLeftSide = left;
    wheel.handleCaliper = true;
    if (i >= M::calipers.size()) continue;
    GameObject* caliper = M::calipers[i].Get();
    wheel.caliper = caliper;
    // Right-hand calipers are mirrored by a negative x scale, unlike the wheels, which are turned
    // by 180 degrees.
    if (caliper && !left) caliper->transform().SetLocalScale({-1, 1, 1});
  }
}

// The car on display can differ from the stored current one, so a record set by the showroom wins
// while it exists.
StockCarProperties* CarAssembly::ShowroomRecordOrCurrent(Engine& engine) {
  if (StockCarProperties* shown = showroomRecord.Get()) return shown;
  return FindCatalogueRecord(engine.resources(), M::currentCarID);
}

StockCarProperties* CarAssembly::BuiltCarRecord(Engine& engine) {
  if (GameObject* car = M::carObject.Get())
    if (auto* record = car->GetComponent<StockCarProperties>()) return record;
  // A display car built where no drivable car stands: the current car's own record.
  return FindCatalogueRecord(engine.resources(), M::currentCarID);
}

// ---- Operations on the built car ------------------------------------------------------------------

void CarAssembly::SetSuspension(float camberValue, float heightValue) {
  VehicleController* controller = M::vehicleController.Get();
  if (!controller) return;
  for (VehicleWheel& w : controller->wheels) w.camber = camberValue;
  // Camber pushes the rear wheels out twice as far as the front.
  const float x[4] = {-M::stockFrontPositionX - camberValue / 400, M::stockFrontPositionX + camberValue / 400,
                      -M::stockRearPositionX - camberValue / 200, M::stockRearPositionX + camberValue / 200};
  // With stock positions of 0.8 and a camber of 4, the front wheels go to -0.81 and 0.81 and the
  // rear ones to -0.82 and 0.82. Each call starts again from the stock values, so repeated changes
  // do not add up.
  for (size_t i = 0; i < 4; ++i)
    if (WheelCollider* c = controller->wheels[i].collider.Get()) {
      Vec3 p = c->transform().localPosition();
      c->transform().SetLocalPosition({x[i], p.y, p.z});
      c->suspensionDistance = heightValue;
    }
}

// A higher size ID means a smaller rim, from 1.21 down to 0.75. An unknown ID gets 1, the same as
// "040".
float CarAssembly::CurrentRimSize(std::string_view tireSizeID) {
  if (tireSizeID == "010") return 1.21f;
  if (tireSizeID == "020") return 1.17f;
  if (tireSizeID == "030") return 1.09f;
  if (tireSizeID == "040") return 1.0f;
  if (tireSizeID == "050") return 0.9f;
  if (tireSizeID == "060") return 0.8f;
  if (tireSizeID == "070") return 0.75f;
  return 1.0f;
}

void CarAssembly::SetBrakeMaterial(float emmissive) {
  // The intensity is twice the input, so 0.5 gives 1. The change is made on the stored material
  // itself, so everything rendering with it glows alike.
  if (M::brakeLightMat) M::brakeLightMat->SetFloat("_Intensity", 2 * emmissive);
}

// Travelling forwards (1), the brake flares follow `active` and the reverse flares are hidden;
// backwards (-1), the roles swap. For any other direction both groups stay as they are.
void CarAssembly::SetActiveLensFlares(bool active) {
  VehicleController* controller = M::vehicleController.Get();
  if (!controller) return;
  if (controller->Direction() == 1) {
    SetShown(M::brakeLensFlares, active);
    SetShown(M::reverseLensFlares, false);
  }
  if (controller->Direction() == -1) {
    SetShown(M::reverseLensFlares, active);
    SetShown(M::brakeLensFlares, false);
  }
}

void CarAssembly::EnableCarSounds(bool enabledSources) {
  GameObject* car = M::carObject.Get();
  if (!car) return;
  // The search includes inactive children, so the off-road sound is covered even while its object
  // is switched off.
  for (AudioSource* source : car->GetComponentsInChildren<AudioSource>(true)) source->SetEnabled(enabledSources);
}

void CarAssembly::RepairCarBody() {
  // This only raises a flag; the repair itself is left to the controller.
  if (VehicleController* controller = M::vehicleController.Get()) controller->repairNow = true;
}

}  // namespace cw::game
