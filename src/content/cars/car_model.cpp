/*
 * Assembles the objects of a car: the drivable model, the lighter display body and the flat ground
 * shadow. All three start from DesignForCar with the same id and index, which is what makes their
 * sizes match. For the drivable car BuildVehicle first creates the physics skeleton from a layout,
 * and the rest hangs meshes, lamps, shadow, camera mounts, driver points and sounds on it while
 * filling in the references that the game components keep. The display body has no such skeleton
 * and works out its wheel positions itself. Materials, textures and sounds come from the resources
 * by path and have to be registered beforehand.
 */
#include "content/cars/car_model.h"

#include <array>
#include <string>
#include <tuple>

#include "content/cars/car_audio.h"
#include "content/cars/car_body.h"
#include "content/cars/car_design.h"
#include "content/cars/car_materials.h"
#include "content/cars/car_model_paths.h"
#include "content/cars/vinyl_textures.h"
#include "content/cars/wheel_models.h"
#include "content/catalogue/car_catalogue.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_collision.h"
#include "game/car/car_keeper.h"
#include "game/car/car_material_paths.h"
#include "game/car/front_lens.h"
#include "game/car/lens_flares_array.h"
#include "game/car/mesh_shadow_editor.h"
#include "game/car/part_keeper_simple.h"
#include "game/car/rear_lens_flare.h"
#include "game/car/stock_car_properties.h"
#include "game/driving/propcollision.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/layer_mask.h"
#include "platform/render/lens_flare.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/projector.h"
#include "platform/resources/resources.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_camera_config.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

namespace {

// Wheel order for the whole file: an even index is left, an index below 2 is front.
// BuildCarPartsSimple derives its positions from exactly this rule.
constexpr std::array<const char*, 4> kCorners = {"FL", "FR", "RL", "RR"};
constexpr int kPartsLayer = game::CarAssembly::kCarPartsLayer;

std::shared_ptr<Material> Mat(Resources& r, std::string_view path) { return r.LoadAsset<Material>(path); }

// The slot in the list is the submesh number, so a new body submesh needs its own line here or its
// material stays null. The doors use the same full list, which keeps the numbering identical for
// body and door meshes.
std::vector<std::shared_ptr<Material>> BodyMaterials(Resources& r, const CarCatalogueEntry& car) {
  std::vector<std::shared_ptr<Material>> m(kBodySubMeshCount);
  m[kBodyPaint] = Mat(r, CarPaintPath(car.carID));
  m[kBodyHood] = Mat(r, game::car_materials::kHood);
  m[kBodyRoof] = Mat(r, game::car_materials::kRoof);
  m[kBodyTrim] = Mat(r, "CarMaterials/trim");
  m[kBodyChrome] = Mat(r, "CarMaterials/chrome");
  m[kBodyHeadLamp] = Mat(r, "CarMaterials/headlamp");
  // The tail lamp uses the car's own brake light material instead of a shared one, so changing it
  // affects this car id and not the other cars.
  m[kBodyTailLamp] = Mat(r, game::BrakeLightMaterialPath(car.carID));
  m[kBodyIndicator] = Mat(r, "CarMaterials/indicator");
  m[kBodyReverseLamp] = Mat(r, "CarMaterials/reverse");
  m[kBodyPlate] = Mat(r, "CarMaterials/plate");
  m[kBodyWindscreen] = Mat(r, game::car_materials::kWindow);
  m[kBodySideWindows] = Mat(r, game::car_materials::kSideBackWindow);
  return m;
}

// Same scheme as the body's list. Seats, dashboard, tag and driver share it, so one numbering
// covers the trim, seat, chrome and skin parts of them all.
std::vector<std::shared_ptr<Material>> InteriorMaterials(Resources& r) {
  std::vector<std::shared_ptr<Material>> m(kInteriorSubMeshCount);
  m[kInteriorTrim] = Mat(r, "CarMaterials/trim");
  m[kInteriorSeat] = Mat(r, "CarMaterials/seat");
  m[kInteriorChrome] = Mat(r, "CarMaterials/chrome");
  m[kInteriorSkin] = Mat(r, "CarMaterials/skin");
  return m;
}

// Puts the mesh, its materials and the parts layer on a new child. The layer matters: the blob
// shadow's projector skips it, so a mesh added some other way could catch the car's own shadow.
GameObject* AddMesh(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials, Vec3 at = {}) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->sharedMaterials = std::move(materials);
  o->SetLayer(kPartsLayer);
  return o;
}

// The front flag decides which game component controls the flare; of the five groups built below
// only the headlights pass true.
void AddFlare(GameObject& group, std::string name, Vec3 at, Color color, float brightness,
              const std::shared_ptr<Texture>& texture, bool front) {
  GameObject* f = group.CreateChild(std::move(name));
  f->transform().SetLocalPosition(at);
  auto* flare = f->AddComponent<LensFlare>();
  flare->color = color;
  flare->brightness = brightness;
  flare->flare = texture;
  if (front)
    f->AddComponent<game::FrontLens>();
  else
    f->AddComponent<game::RearLensFlare>();
}

// The group's position is the car's origin; its children sit on the lamps.
GameObject* FlareGroup(GameObject& parent, std::string name, const std::vector<Vec3>& at, Color color, float brightness,
                       const std::shared_ptr<Texture>& texture, bool front) {
  // The children are numbered after the group, such as "Headlights0" and "Headlights1". An empty
  // position list still yields the group object, so the caller's reference is set either way.
  GameObject* g = parent.CreateChild(std::move(name));
  for (size_t i = 0; i < at.size(); ++i)
    AddFlare(*g, g->name() + std::to_string(i), at[i], color, brightness, texture, front);
  return g;
}

// The controller is a shared asset; the state of a particular door lives in the Animator on that
// car's hinge.
std::shared_ptr<AnimatorController> DoorController(Resources& r) {
  return r.LoadAsset<AnimatorController>(kDoorAnimator);
}

// Creates a looping positional source and stores it in the given slot, which is how the vehicle
// controller gets hold of its engine and skid sounds.
void AddSoundSource(GameObject& parent, std::string name, std::shared_ptr<AudioClip> clip, float volume,
                    Ref<AudioSource>& slot) {
  GameObject* o = parent.CreateChild(std::move(name));
  auto* source = o->AddComponent<AudioSource>();
  source->clip = std::move(clip);
  source->loop = true;
  source->volume = volume;
  source->spatialBlend = 1;
  source->minDistance = 3;
  slot = source;
}

// Brake calipers at the wheel anchors, front left to rear right, so the scene's tag search finds
// them in wheel order.
void AddCalipers(Resources& r, GameObject& anchorsParent, const CarDesign& design, const std::array<Vec3, 4>& at) {
  // One mesh serves all four wheels. The wheel scale goes into the mesh here because the calipers
  // hang in a group of their own, beside the scaled wheel anchors and not below them.
  auto caliperMesh = BuildCaliperMesh(design.WheelScale());
  GameObject* calipers = anchorsParent.CreateChild("Calipers");
  for (size_t i = 0; i < 4; ++i) {
    GameObject* caliper = calipers->CreateChild(std::string("Caliper") + kCorners[i]);
    caliper->SetTag("caliper");
    caliper->SetLayer(kPartsLayer);
    caliper->transform().SetLocalPosition(at[i]);
    caliper->AddComponent<MeshFilter>(caliperMesh);
    caliper->AddComponent<MeshRenderer>()->SetMaterial(Mat(r, game::car_materials::kCaliper));
  }
}

}  // namespace

// The order matters: the layout must be complete before BuildVehicle, and the later steps depend
// on the controller, chassis and wheel anchors that it creates. The caller owns the returned root.
std::unique_ptr<GameObject> BuildCarModel(Resources& r, const CarCatalogueEntry& car, int catalogueIndex) {
  const std::string id(car.carID);
  const CarDesign design = DesignForCar(id, catalogueIndex);
  const CarBodyGeometry g = BuildCarBody(design, id);
  // A catalogue height of zero or less counts as not given and is replaced by 0.15 m, so the
  // suspension has some travel in any case.
  const float travel = car.stockSuspensionHeight > 0 ? car.stockSuspensionHeight : 0.15f;

  VehicleLayout layout;
  layout.mass = car.weight;
  layout.bodySize = g.lowerSize;
  // The geometry gives centre and size, the layout wants the underside: the centre's height minus
  // half the box.
  layout.bodyBottom = g.lowerCentre.y - g.lowerSize.y * 0.5f;
  layout.wheelbase = design.wheelbase;
  // TrackHalf measures from the centre line to one wheel, so the full track is twice that; the
  // default design gives 2 * 0.7675 = 1.535 m.
  layout.track = design.TrackHalf() * 2;
  layout.wheelRadius = design.wheelRadius;
  layout.suspensionDistance = travel;
  // Must be set before suspensionTop is computed, because that formula reads it. With a 0.33 m
  // wheel and 0.15 m of travel the top comes to 0.33 + 0.15 * 0.5 = 0.405 m.
  layout.spring.targetPosition = 0.5f;
  // The stock travel puts the wheels in the middle of their arches.
  layout.suspensionTop = design.wheelRadius + travel * (1 - layout.spring.targetPosition);
  // A corner carries a quarter of the weight, so stiffness over mass is 25 * 4 = 100 and its root,
  // 10 rad/s, is the 1.6 Hz. Since it is tied to the weight, light and heavy cars bounce at the
  // same rate.
  layout.spring.spring = car.weight * 25;  // N/m: about 1.6 Hz on each corner
  // Critical damping for this spring would be 5 times the weight, so 3.2 is about 0.64 of it: the
  // car settles quickly with little overshoot. Change it together with the spring factor.
  layout.spring.damper = car.weight * 3.2f;
  // The centre of mass sits 0.22 m above the sill but no higher than 0.5 m. A saloon gets 0.40 m;
  // a pickup would get 0.58 m and is held at 0.5 so that it tips over less easily.
  layout.centerOfMass = {0, std::min(0.5f, design.sillHeight + 0.22f), 0.05f};
  layout.cameraTarget = g.chaseTarget;
  auto root = BuildVehicle(layout, id + "_Car");

  // The controller is used without a null check from here on, so BuildVehicle has to supply it;
  // the camera settings and the chassis box are treated as optional.
  auto* controller = root->GetComponent<VehicleController>();
  auto* body = root->GetComponent<Rigidbody>();
  if (auto* config = root->GetComponent<VehicleCameraConfig>()) {
    config->distance = car.stockCarViewDistance;
    // Taller cars raise the chase camera: a 1.45 m saloon gives 1.1 + 0.51 = 1.61 m, so the view
    // still clears the roof.
    config->height = 1.1f + design.height * 0.35f;
  }
  GameObject& chassis = *controller->chassis;
  // The layout passes only the box's size and underside; its centre is set here to that of the
  // lower body so that the collider covers the mesh.
  if (auto* box = chassis.GetComponent<BoxCollider>()) box->center = g.lowerCentre;

  // 0 Chassis: body, interior, door, cabin collider, parts anchor.
  AddMesh(chassis, "Body", g.body, BodyMaterials(r, car));
  GameObject* interior = chassis.CreateChild("Interior");
  interior->SetLayer(kPartsLayer);
  AddMesh(*interior, "Seats", g.seats, InteriorMaterials(r));
  AddMesh(*interior, "Dashboard", g.dashboard, InteriorMaterials(r));
  AddMesh(*interior, "Tag", g.tag, InteriorMaterials(r));
  // The Animator turns the hinge and the door mesh hangs below it, so the door swings round the
  // hinge line and not round its own middle.
  GameObject* hinge = chassis.CreateChild("DoorHinge");
  hinge->transform().SetLocalPosition(g.doorHinge);
  auto* door = hinge->AddComponent<Animator>();
  door->controller = DoorController(r);
  AddMesh(*hinge, "Door", g.door, BodyMaterials(r, car));
  // A second box for the upper body: one box over the full height would also block the empty space
  // above hood and boot.
  GameObject* cabin = chassis.CreateChild("Cabin");
  auto* cabinBox = cabin->AddComponent<BoxCollider>();
  cabinBox->center = g.cabinCentre;
  cabinBox->size = g.cabinSize;
  GameObject* parts = chassis.CreateChild("PartsParent");

  // 1 c, 2 Wheels, 3 WheelAnchors come from the vehicle layout.
  Transform* anchorsTransform = root->transform().Find("WheelAnchors");
  // The anchors can be missing; then the calipers are skipped and the keeper's wheelTransforms
  // stays null.
  GameObject* anchors = anchorsTransform ? &anchorsTransform->gameObject() : nullptr;
  std::array<Vec3, 4> anchorAt{};
  auto* partKeeper = root->AddComponent<game::PartKeeperSimple>();
  partKeeper->partsParentPosition = parts;
  for (size_t i = 0; i < 4; ++i) {
    // Relies on the controller listing its wheels in kCorners order, since the same index names
    // the calipers and fills the part keeper.
    Transform* anchor = controller->wheels[i].visual.Get();
    // Scales the anchor instead of a wheel model, so whatever standard-size wheel is hung on it
    // takes this car's size.
    anchor->SetLocalScale(design.WheelScale());
    // Remembered for the calipers, which are placed in the same parent space after the loop.
    anchorAt[i] = anchor->localPosition();
    partKeeper->wheelPositions[i] = &anchor->gameObject();
    anchor->gameObject().SetLayer(kPartsLayer);
    // Larger wheels are heavier: a radius of 0.33 m gives 18 + 6.6 = 24.6.
    if (WheelCollider* wheel = controller->wheels[i].collider.Get()) wheel->mass = 18 + design.wheelRadius * 20;
  }
  if (anchors) AddCalipers(r, *anchors, design, anchorAt);

  // 4 LensFlares.
  auto flareTexture = r.LoadAsset<Texture>("Textures/LensFlare");
  // Neither this object nor the groups below it are moved, so the lamp positions can be used just
  // as the body geometry gives them, in car space. Creating another child earlier in this function
  // would shift the places that the numbered comments give.
  GameObject* lights = root->CreateChild("LensFlares");
  auto* flares = root->AddComponent<game::LensFlaresArray>();
  flares->headlights = FlareGroup(*lights, "Headlights", g.headLights, {1, 0.97f, 0.9f, 1}, 1.0f, flareTexture, true);
  flares->brakelights =
      FlareGroup(*lights, "Brakelights", g.brakeLights, {1, 0.1f, 0.05f, 1}, 0.8f, flareTexture, false);
  flares->reverselights =
      FlareGroup(*lights, "Reverselights", g.reverseLights, {1, 1, 1, 1}, 0.6f, flareTexture, false);
  flares->indicators = FlareGroup(*lights, "Indicators", g.indicators, {1, 0.55f, 0.05f, 1}, 0.5f, flareTexture, false);
  flares->backlights = FlareGroup(*lights, "Backlights", g.backLights, {1, 0.15f, 0.1f, 1}, 0.35f, flareTexture, false);

  // 5 ShadowProjector: a blob shadow cast straight down over the car's footprint.
  auto* keeper = root->AddComponent<game::CarKeeper>();
  ApplyCatalogueEntry(car, *keeper);
  GameObject* shadow = root->CreateChild("ShadowProjector");
  // Hangs 1 m above the roof, midway between the front and rear ends. The middle of the body is
  // used because the car's origin lies between the axles, and the overhangs differ.
  shadow->transform().SetLocalPosition({0, design.height + 1.0f, (g.frontZ + g.rearZ) * 0.5f});
  shadow->transform().SetLocalRotation(Quat::Euler(90, 0, 0));
  GameObject* projectorObject = shadow->CreateChild("Projector");
  auto* projector = projectorObject->AddComponent<Projector>();
  projector->orthographic = true;
  // The orthographic size is half the picture's height, which lies along the car after the 90
  // degree turn: a 4.6 m car gets 2.415 m, 5% more than half its length.
  projector->orthographicSize = design.length * 0.5f * 1.05f;
  // Width over length, each with its own margin. At 1.8 by 4.6 m this is 2.07 / 4.83 = 0.43, so
  // the shadow reaches about 1.04 m to either side.
  projector->aspectRatio = design.width * 1.15f / (design.length * 1.05f);
  projector->nearClipPlane = 0.1f;
  // Counted from 1 m above the roof, this reaches 1.5 m below the car's ground level, so the
  // shadow still lands when the car is a little off the ground or on a slope.
  projector->farClipPlane = design.height + 2.5f;
  projector->material = Mat(r, "CarMaterials/shadow");
  // Without this the shadow would be painted on the car's own roof and hood before it reached the
  // ground.
  projector->ignoreLayers = LayerMask::Bit(kPartsLayer);
  // The keeper gets the outer object, not the projector below it, so switching or moving that one
  // affects the whole shadow.
  keeper->shadowProjector = shadow;
  keeper->wheelTransforms = anchors;

  // 6 Driver: shown by the story scene's test drive.
  GameObject* driver = AddMesh(*root, "Driver", g.driver, InteriorMaterials(r));
  driver->SetActive(false);

  // 7, 8 camera mounts, held by joints to the body. The views put the camera at fixed offsets
  // from their mounts ((0, 0, 3) on the hood, (−0.06, 2.67, −7.04) inside), so each mount sits that
  // far from the eye point it serves.
  constexpr Vec3 kHoodViewOffset{0, 0, 3};
  // The offset is subtracted from the eye point, so adding it back in the view lands on the
  // driver's head: the inside mount ends up 2.67 m below and 7.04 m in front of it.
  constexpr Vec3 kInsideViewOffset{-0.06f, 2.67f, -7.04f};
  // Each row holds a mount's name, its position and the address of the keeper field to fill, so
  // both mounts go through the same steps.
  for (auto [name, at, slot] :
       {std::tuple{"HoodCamera", g.hoodCamera - kHoodViewOffset, &keeper->hoodCameraTransform},
        std::tuple{"InsideCamera", g.driverHead - kInsideViewOffset, &keeper->insideCameraTransform}}) {
    GameObject* mount = root->CreateChild(name);
    mount->transform().SetLocalPosition(at);
    auto* joint = mount->AddComponent<ConfigurableJoint>();
    joint->connectedBody = body;
    *slot = &mount->transform();
  }

  // 9, 10 driver anchors.
  auto* record = root->AddComponent<game::StockCarProperties>();
  // The catalogue entry is applied to two components, the keeper above and this record; a new
  // catalogue value may be needed in both.
  ApplyCatalogueEntry(car, *record);
  GameObject* exitPoint = root->CreateChild("ExitPoint");
  exitPoint->transform().SetLocalPosition(g.exitPoint);
  // Turned opposite to DoorSidePoint, which faces the car, so the driver gets out looking away
  // from it.
  exitPoint->transform().SetLocalRotation(Quat::Euler(0, -90, 0));
  GameObject* seat = root->CreateChild("SittingPoint");
  seat->transform().SetLocalPosition(g.seat);
  // Where the walker stands to get in: 0.4 m outside the driver's door, facing the car, so the
  // walk to it goes round the body and only the last step (through the open door) enters it.
  GameObject* doorSide = root->CreateChild("DoorSidePoint");
  // Half a metre further in than the exit point, at ground height and level with the seat along
  // the car.
  doorSide->transform().SetLocalPosition({g.exitPoint.x + 0.5f, 0, g.seat.z});
  doorSide->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
  record->exitPoint = &exitPoint->transform();
  // Mind the names: Sittingpoint takes the standing place beside the door, while the object called
  // SittingPoint, at the seat itself, goes into driver.
  record->Sittingpoint = &doorSide->transform();
  record->driver = &seat->transform();
  record->door = door;
  // Loaded by the same path as the body's paint slot, so the record refers to the paint material
  // that the body was given.
  record->mat = Mat(r, CarPaintPath(id));
  // The position in the list equals the vinyl's number, with 0 the stock one that the paint
  // material starts with. All of a car's vinyls are loaded here, while the car is being built.
  for (int i = 0; i < car.vinylCount; ++i) record->texture.push_back(r.LoadAsset<Texture>(CamouflageVinylPath(id, i)));
  // A rim whose model cannot be loaded is left out, so after a gap the positions in the record no
  // longer match those in the catalogue's list.
  for (std::string_view rim : car.rims)
    if (GameObject* model = r.Load(RimPath(rim))) record->rims.push_back(model);

  // 11, 12 sounds.
  int cylinders = car.stockTorque >= 600 ? 8 : car.stockTorque >= 450 ? 6 : 4;
  // Torque stands in for engine size: from 600 up the car gets 8 cylinders, from 450 up 6, below
  // that 4. A car with 450 exactly already sounds like a six. Another count would need its own
  // clip in RegisterCarEffects.
  AddSoundSource(*root, "EngineSound", r.LoadAsset<AudioClip>(EngineSoundPath(cylinders)), 0.8f,
                 controller->engineSound);
  // Starts at volume 0, so the looping skid noise is silent until something raises it.
  AddSoundSource(*root, "SkidSound", r.LoadAsset<AudioClip>(kSkidSound), 0, controller->skidSound);
  root->AddComponent<CarAudio>();
  root->AddComponent<game::CarCollision>();
  root->AddComponent<game::propcollision>();
  return root;
}

// The body for display, without rigidbody, colliders or sounds. It takes the simpler body mesh but
// the same door, seats and dashboard, and offers the part keeper the same kind of anchors as the
// drivable car, so parts and wheels can be attached in the same way.
std::unique_ptr<GameObject> BuildCarPartsSimple(Resources& r, const CarCatalogueEntry& car, int catalogueIndex) {
  const std::string id(car.carID);
  const CarDesign design = DesignForCar(id, catalogueIndex);
  const CarBodyGeometry g = BuildCarBody(design, id);
  auto root = std::make_unique<GameObject>(id + "_PartsSimple");
  AddMesh(*root, "Body", g.simpleBody, BodyMaterials(r, car));
  GameObject* door = AddMesh(*root, "Door", g.door, BodyMaterials(r, car));
  // The door mesh is modelled round its hinge, so it has to be moved there to close the gap in the
  // body; it has no Animator here and stays shut.
  door->transform().SetLocalPosition(g.doorHinge);
  GameObject* interior = root->CreateChild("Interior");
  AddMesh(*interior, "Seats", g.seats, InteriorMaterials(r));
  AddMesh(*interior, "Dashboard", g.dashboard, InteriorMaterials(r));
  GameObject* parts = root->CreateChild("PartsParent");
  GameObject* anchors = root->CreateChild("WheelAnchors");
  auto* keeper = root->AddComponent<game::PartKeeperSimple>();
  keeper->partsParentPosition = parts;
  std::array<Vec3, 4> at{};
  for (size_t i = 0; i < 4; ++i) {
    bool left = i % 2 == 0, front = i < 2;
    // A wheel's centre is one radius above the ground, so the tyre just touches y = 0. For the
    // saloon preset the front left one is at (-0.7775, 0.33, 1.41).
    at[i] = {(left ? -1.0f : 1.0f) * design.TrackHalf(), design.wheelRadius,
             front ? design.FrontAxleZ() : design.RearAxleZ()};
    GameObject* anchor = anchors->CreateChild(std::string("Anchor") + kCorners[i]);
    anchor->transform().SetLocalPosition(at[i]);
    anchor->transform().SetLocalScale(design.WheelScale());
    anchor->SetLayer(kPartsLayer);
    keeper->wheelPositions[i] = anchor;
  }
  // The unscaled positions are passed on, since the calipers get the wheel scale through their
  // mesh.
  AddCalipers(r, *anchors, design, at);
  auto* shadows = root->AddComponent<game::MeshShadowEditor>();
  shadows->editCastingShadows = true;
  shadows->castShadows = true;
  shadows->editReceivingShadows = true;
  shadows->receiveShadows = false;  // the display car shows its own paint, not the booth's shadows
  shadows->callManually = true;     // the build runs it once the wheels are on
  return root;
}

// Needs only the design's measurements, so the costly body geometry is not built for it.
std::unique_ptr<GameObject> BuildCarShadow(Resources& r, const CarCatalogueEntry& car, int catalogueIndex) {
  const CarDesign design = DesignForCar(car.carID, catalogueIndex);
  auto root = std::make_unique<GameObject>(std::string(car.carID) + "_Shadow");
  // Larger than the car because the texture fades to white before its border: a hatchback of 1.74
  // by 3.95 m gets a plane of 2.26 by 4.54 m.
  auto plane = BuildPlane({design.width * 1.3f, design.length * 1.15f}, 1, 1, std::string(car.carID) + "_ShadowPlane");
  // Centres the plane under the body, not under the axles; for the hatchback that is (2.12 - 1.83)
  // / 2 = 0.145 m ahead of the origin.
  float midZ = (design.FrontZ() + design.RearZ()) * 0.5f;
  // Lifted by 1 cm so that the plane does not flicker against a floor at the same height.
  GameObject* o = AddMesh(*root, "ShadowPlane", plane, {Mat(r, "CarMaterials/shadowPlane")}, {0, 0.01f, midZ});
  // The plane is itself a painted shadow and must not throw a real one onto the floor below.
  o->GetComponent<MeshRenderer>()->castShadows = false;
  return root;
}

}  // namespace cw::content
