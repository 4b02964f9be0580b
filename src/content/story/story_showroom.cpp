#include "content/story/story_showroom.h"

#include <memory>
#include <string>

#include "content/cars/car_audio.h"
#include "content/cars/car_model_paths.h"
#include "content/catalogue/car_catalogue.h"
#include "content/onfoot/mannequin.h"
#include "content/ui/ui_sprites.h"
#include "game/car/car_assembly.h"
#include "game/car/car_asset_paths.h"
#include "game/car/car_collision.h"
#include "game/onfoot/cutscene.h"
#include "game/onfoot/cutscene_driver.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content::story {

namespace {

// The room, in its own axes: x across, z from the back wall (−9) to the open front (+9).
constexpr float kHalfWidth = 11, kHalfDepth = 9, kHeight = 5;
constexpr float kDoorHalf = 4.5f;  // the front's opening, wide enough to drive out
constexpr Vec3 kDealerAt{-8.2f, 0.04f, 4.4f};
constexpr Vec3 kWalkFrom{-3.2f, 0.04f, 6.4f};
constexpr Vec3 kWalkTo{-7.0f, 0.04f, 4.6f};  // about 4 m on: a 2 s walk

struct Looks {
  std::shared_ptr<Material> floor, wall, accent, glass, steel, plinth, counter, glow, beam;
};

std::shared_ptr<Material> Surface(std::string name, Color c, float gloss, float metallic = 0,
                                  std::string shader = "Standard") {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  m->SetColor(c);
  m->SetFloat("_Glossiness", gloss);
  m->SetFloat("_Metallic", metallic);
  return m;
}

Looks MakeLooks(Resources& resources) {
  Looks l;
  l.floor = Surface("Story/Floor", {0.78f, 0.79f, 0.8f, 1}, 0.85f);
  l.wall = Surface("Story/Wall", {0.93f, 0.93f, 0.92f, 1}, 0.2f);
  l.accent = Surface("Story/Accent", {1.0f, 0.55f, 0.08f, 1}, 0.4f);
  l.glass = Surface("Story/Glass", {0.55f, 0.75f, 0.85f, 0.22f}, 0.95f, 0, "Car/Glass Transparent");
  l.glass->renderQueue = 3000;
  l.steel = Surface("Story/Steel", {0.22f, 0.23f, 0.25f, 1}, 0.7f, 0.8f);
  l.plinth = Surface("Story/Plinth", {0.12f, 0.12f, 0.14f, 1}, 0.75f, 0.3f);
  l.counter = Surface("Story/Counter", {0.3f, 0.2f, 0.14f, 1}, 0.5f);
  l.glow = Surface("Story/RouteRing", {0.2f, 0.95f, 0.5f, 1}, 0, 0, "Glow");
  l.glow->SetMainTexture(ui::Ring(resources, 0.16f));
  l.beam = Surface("Story/RouteBeam", {0.05f, 0.22f, 0.11f, 0.35f}, 0, 0, "Glow");
  return l;
}

GameObject* Drawn(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                  Vec3 at, Quat rotation = Quat::Identity()) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalRotation(rotation);
  o->AddComponent<MeshFilter>(std::move(mesh));
  o->AddComponent<MeshRenderer>()->SetMaterial(std::move(m));
  return o;
}

// A drawn box that is also solid.
GameObject* Block(GameObject& parent, std::string name, Vec3 size, std::shared_ptr<Material> m, Vec3 at) {
  GameObject* o = Drawn(parent, std::move(name), BuildBox(size), std::move(m), at);
  o->AddComponent<BoxCollider>()->size = size;
  return o;
}

void BuildRoom(GameObject& room, const Looks& l) {
  const float floorTop = 0.04f;
  Block(room, "Floor", {2 * kHalfWidth, floorTop, 2 * kHalfDepth}, l.floor, {0, floorTop / 2, 0});
  Block(room, "BackWall", {2 * kHalfWidth, kHeight, 0.3f}, l.wall, {0, kHeight / 2, -kHalfDepth});
  Drawn(room, "BackStripe", BuildBox({2 * kHalfWidth - 1, 0.5f, 0.05f}), l.accent, {0, 3.4f, -kHalfDepth + 0.18f});
  // Glass sides and the front either side of the opening, on steel posts, under a steel frame.
  for (float side : {-1.0f, 1.0f}) {
    Block(room, side < 0 ? "GlassLeft" : "GlassRight", {0.06f, kHeight, 2 * kHalfDepth}, l.glass,
          {side * kHalfWidth, kHeight / 2, 0});
    const float frontHalf = (kHalfWidth - kDoorHalf) / 2;
    Block(room, side < 0 ? "GlassFrontLeft" : "GlassFrontRight", {2 * frontHalf, kHeight, 0.06f}, l.glass,
          {side * (kDoorHalf + frontHalf), kHeight / 2, kHalfDepth});
    for (float z : {-kHalfDepth, 0.0f, kHalfDepth})
      Drawn(room, "Post", BuildBox({0.2f, kHeight, 0.2f}), l.steel, {side * kHalfWidth, kHeight / 2, z});
    Drawn(room, "DoorPost", BuildBox({0.25f, kHeight, 0.25f}), l.steel, {side * kDoorHalf, kHeight / 2, kHalfDepth});
    Drawn(room, "SideBeam", BuildBox({0.3f, 0.4f, 2 * kHalfDepth}), l.steel, {side * kHalfWidth, kHeight, 0});
  }
  Drawn(room, "FrontBeam", BuildBox({2 * kHalfWidth, 0.6f, 0.4f}), l.steel, {0, kHeight, kHalfDepth});
  Drawn(room, "Sign", BuildBox({7, 0.9f, 0.12f}), l.accent, {0, kHeight + 0.75f, kHalfDepth + 0.05f});
  for (float z : {-4.5f, 0.0f, 4.5f})
    Drawn(room, "RoofBeam", BuildBox({2 * kHalfWidth, 0.25f, 0.25f}), l.steel, {0, kHeight, z});
  // The dealer's counter.
  Block(room, "Counter", {1.0f, 1.05f, 2.4f}, l.counter, {kDealerAt.x - 1.3f, 0.56f, kDealerAt.z});
}

// The catalogue's stock rims and tyres on the model's wheel anchors, as a new car leaves the dealer.
void FitStockWheels(Scene& scene, GameObject& car, std::string_view id) {
  const CarCatalogueEntry* entry = FindCatalogueEntry(id);
  auto* controller = car.GetComponent<VehicleController>();
  if (!entry || !controller) return;
  Resources& r = scene.engine().resources();
  GameObject* rim = r.Load(RimPath(entry->stockRimID));
  GameObject* tyre = r.Load(game::TirePath(kTireType, entry->stockTireSizeID));
  const float rimScale = game::CarAssembly::CurrentRimSize(entry->stockTireSizeID);
  for (size_t i = 0; i < 4; ++i) {
    Transform* anchor = controller->wheels[i].visual.Get();
    if (!anchor) continue;
    const Quat slot = i % 2 == 1 ? Quat::Euler(0, 180, 0) : Quat::Identity();  // right-hand wheels face out
    for (GameObject* part : {rim, tyre}) {
      if (!part) continue;
      GameObject* fitted = scene.Instantiate(*part, anchor);
      fitted->transform().SetLocalPosition({});
      fitted->transform().SetLocalRotation(slot);
      fitted->transform().SetLocalScale(part == rim ? Vec3{1, rimScale, rimScale} : Vec3::One());
    }
  }
}

// A drivable model turned into a display: no engine, no sound, no physics of its own.
GameObject* DisplayCar(Scene& scene, std::string_view id, Vec3 at, Quat rotation) {
  GameObject* model = scene.engine().resources().Load(game::CarPrefabPath(id));
  if (!model) return nullptr;
  GameObject* car = scene.Instantiate(*model, at, rotation);
  for (Rigidbody* body : car->GetComponentsInChildren<Rigidbody>(true)) body->isKinematic = true;
  for (VehicleController* c : car->GetComponentsInChildren<VehicleController>(true)) c->SetEnabled(false);
  for (AudioSource* s : car->GetComponentsInChildren<AudioSource>(true)) s->SetEnabled(false);
  for (CarAudio* a : car->GetComponentsInChildren<CarAudio>(true)) a->SetEnabled(false);
  for (game::CarCollision* c : car->GetComponentsInChildren<game::CarCollision>(true)) c->SetEnabled(false);
  FitStockWheels(scene, *car, id);
  return car;
}

GameObject* ViewCamera(GameObject& parent, std::string name, Vec3 at, Vec3 lookAt, float depth, float fov) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetPosition(at);
  o->transform().SetRotation(Quat::LookRotation((lookAt - at).Normalized()));
  auto* camera = o->AddComponent<Camera>();
  camera->depth = depth;
  camera->fieldOfView = fov;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 400;
  return o;
}

GameObject* Figure(GameObject& parent, std::string name, float shirtHue, Vec3 at, Quat rotation) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalRotation(rotation);
  BuildMannequin(*o, {.shirtHue = shirtHue});
  o->AddComponent<Animator>()->controller = StoryAnimator();
  return o;
}

// A glowing ring on the ground with a faint low glow above it.
GameObject* Marker(GameObject& parent, std::string name, Vec3 at, float radius, const Looks& l, bool shown) {
  GameObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(at);
  Drawn(*o, "Ring", BuildPlane({2 * radius, 2 * radius}), l.glow, {0, 0.06f, 0});
  Drawn(*o, "Beam", BuildCylinder(radius * 0.92f, 1.0f, 32), l.beam, {0, 0.5f, 0});
  o->SetActive(shown);
  return o;
}

}  // namespace

GameObject& BuildShowroom(Scene& scene, ShowroomPlace place, game::Cutscene& cutscene) {
  const Looks looks = MakeLooks(scene.engine().resources());
  GameObject* room = scene.CreateObject(names::kShowroom);
  room->transform().SetPositionAndRotation(place.origin, Quat::Euler(0, place.heading, 0));
  Transform& axes = room->transform();
  auto world = [&axes](Vec3 local) { return axes.TransformPoint(local); };
  auto facing = [&place](float yaw) { return Quat::Euler(0, place.heading + yaw, 0); };
  BuildRoom(*room, looks);

  // The cars on their turntables: two beside, the liked one in the middle facing the way out.
  struct Shown {
    const char* id;
    Vec3 at;
    float yaw;
  };
  const Shown cars[3] = {{"070", {-6.0f, 0, -4.0f}, 35}, {"080", {6.0f, 0, -4.0f}, -35}, {"190", {0, 0, -1.0f}, 0}};
  for (size_t k = 0; k < 3; ++k) {
    const Shown& c = cars[k];
    const float top = 0.16f;
    Drawn(*room, "Turntable" + std::to_string(k), BuildCylinder(3.0f, top, 40), looks.plinth,
          c.at + Vec3{0, top / 2, 0});
    Drawn(*room, "TurntableRim" + std::to_string(k), BuildCylinder(3.08f, 0.05f, 40), looks.accent,
          c.at + Vec3{0, 0.025f, 0});
    GameObject* car = DisplayCar(scene, c.id, world(c.at + Vec3{0, top + 0.02f, 0}), facing(c.yaw));
    if (k == 2 && car) {
      car->SetName(names::kShowCar);
      cutscene.Dummcar = car;
    }
    // Each car's view: from in front and to one side, a little above the bonnet.
    // (the left-hand car from its outer side, clear of the middle one).
    const Vec3 local = c.at + Quat::Euler(0, c.yaw, 0) * Vec3{k == 0 ? -2.6f : 2.6f, 1.35f, 5.4f};
    GameObject* view =
        ViewCamera(*room, "CarsCamera" + std::to_string(k), world(local), world(c.at + Vec3{0, 0.7f, 0}), 10, 45);
    view->SetActive(false);
    cutscene.carsCamera.emplace_back(view);
  }

  // The dealer at his counter, facing the way the player comes.
  GameObject* dealer = Figure(*room, names::kDealer, 0.0f, kDealerAt, Quat::Euler(0, 90, 0));
  // The player, walking in from the door; the Cutscenedriver puts it at `pos` when enabled.
  GameObject* player = Figure(*room, names::kPlayer, 0.58f, kWalkFrom, Quat::Identity());
  auto* body = player->AddComponent<Rigidbody>();
  body->isKinematic = true;
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  GameObject* walkEnd = room->CreateChild("WalkPoint");
  walkEnd->transform().SetLocalPosition(kWalkTo);
  auto* driver = player->AddComponent<game::Cutscenedriver>();
  driver->pos = world(kWalkFrom);
  driver->point = &walkEnd->transform();
  driver->speed = 2;
  driver->anim = player->GetComponent<Animator>();
  driver->dealeranim = dealer->GetComponent<Animator>();
  GameObject* trigger = room->CreateChild(names::kDealerTrigger);
  trigger->SetTag(std::string(game::Cutscenedriver::kDealerTag));
  trigger->transform().SetLocalPosition(kWalkTo + Vec3{0, 1, 0});
  auto* zone = trigger->AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->size = {0.8f, 2, 0.8f};

  // The dialogue view, beside the two of them; it lies above the car's camera while shown.
  GameObject* dialogue = room->CreateChild(names::kDialogueView);
  // From just inside the front, looking in: the two of them in profile with the cars behind.
  ViewCamera(*dialogue, "DialogueCamera", world({-4.4f, 1.7f, 8.5f}), world({-7.0f, 1.15f, 3.6f}), 5, 55);
  cutscene.player1 = player;
  cutscene.player2 = dialogue;

  // Route markers: the first at the entrance (the arrow's target), the way back on the road
  // outside, where the return trigger lies.
  cutscene.points = {Marker(*room, "Point0", {0, 0, kHalfDepth + 3}, 2.2f, looks, false),
                     Marker(*room, "Point1", {0, 0, kHalfDepth + 36}, 3.5f, looks, false)};
  cutscene.destinationPoint = {Marker(*room, "Destination0", kWalkTo, 0.8f, looks, false),
                               Marker(*room, "Destination1", {0, 0, kHalfDepth + 6}, 4.0f, looks, false)};
  return *room;
}

}  // namespace cw::content::story
