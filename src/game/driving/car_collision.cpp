/*
 * Turns the car's physics callbacks into game events. The fixed step tracks whether the car is on
 * the ground, collisions use that state to spoil a jump or a drift, and trigger entries are sorted
 * by the tag of the object touched. Most outcomes are handed to the menu controller, either by a
 * direct call or by an operation name, while debris, explosions and boosters are spawned here.
 * Entry and exit handlers work as pairs for boosters, shops, detail areas and locked maps, so a
 * change to one side usually needs its counterpart. Both handlers do nothing while the manager's
 * menu flag is set or no controller is wired.
 */
#include "game/car/car_collision.h"

#include <cmath>
#include <limits>

#include "game/core/the_manager.h"
#include "game/driving/destructible_prop.h"
#include "game/driving/diamond_properties.h"
#include "game/driving/event_properties.h"
#include "game/driving/interactive_trigger.h"
#include "game/driving/item_properties.h"
#include "game/driving/locked_map_keeper.h"
#include "game/driving/menu_controller.h"
#include "game/driving/restart_car_positions.h"
#include "game/driving/speed_booster.h"
#include "game/driving/speed_camera_keeper.h"
#include "platform/core/contact.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/core/operations.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using M = TheManager;

namespace {

constexpr float kGroundNormal = 0.7f;  // contacts whose normal points this far up are the ground

// One steep contact is enough to make the whole hit a crash, so scraping a wall while standing on
// the road is not taken for a landing. A normal with y = 0.7 leans about 45 degrees from vertical.
bool IsGroundHit(const Collision& c) {
  // Without contacts there is no evidence of ground, so the hit counts as a crash; the loop below
  // would otherwise let an empty list pass as ground.
  if (c.contacts.empty()) return false;
  for (const ContactPoint& p : c.contacts)
    if (p.normal.y < kGroundNormal) return false;
  return true;
}

// Runs a challenge or speed-camera operation of the controller by name. Those belong to the
// challenges; until a scene's controller has them, the call logs once and does nothing.
void CallController(MenuController& menu, std::string_view operation, const OpArg& arg = {}) {
  menu.gameObject().SendMessage(operation, arg);
}

}  // namespace

void CarCollision::Start() {
  // A vehicle already wired is kept. If the manager has none either, Vehicle() looks on this car's
  // own object at the next use.
  if (!vehicleController) vehicleController = M::vehicleController;
}

// Can still return null, so callers check the result. A successful lookup is remembered, and a
// failed one is tried again on the next call.
VehicleController* CarCollision::Vehicle() {
  if (!vehicleController) vehicleController = gameObject().GetComponent<VehicleController>();
  return vehicleController.Get();
}

// ---- Ground contact ------------------------------------------------------------------------------

void CarCollision::FixedUpdate() {
  VehicleController* car = Vehicle();
  if (!car) return;
  MenuController* menu = menuController.Get();
  ChaseCamera* chase = M::chaseCamera.Get();
  // Landing and leaving use different tests on purpose of stability: the state turns on only with
  // all wheels down and turns off only once IsGrounded() fails. In between, the previous state
  // holds, so each transition runs once.
  if (!grounded && car->AllWheelsGrounded()) {
    grounded = firstTimeGrounded = true;
    // Clears the mark left by a mid-air hit, so the next jump starts unspoiled.
    touched = false;
    // Clearing restartingCar here is what lets restart zones respond again, as their trigger is
    // ignored while it is set.
    if (menu) menu->resetingCar = menu->restartingCar = false;
    if (chase) chase->SetGrounded(true);
  } else if (grounded && !car->IsGrounded()) {
    // Taken at the step in which the ground is lost, before the car has travelled further.
    if (menu) menu->jumpedPoint = transform().position();
    grounded = false;
    if (chase) chase->SetGrounded(false);
    // The car leaves a ramp without spinning.
    if (Rigidbody* body = car->Body()) body->SetAngularVelocity({});
  }
}

// ---- Collisions ----------------------------------------------------------------------------------

void CarCollision::OnCollisionEnter(const Collision& collision) {
  // Reading the tag below needs the other object, so a collision that names none is dropped first.
  if (M::menu || !collision.other) return;
  const bool prop = collision.other->CompareTag("destructibleProp");
  if (!prop && !grounded) touched = true;  // cancels the jump's scoring
  // A drift that crashes into anything but the ground is lost.
  MenuController* menu = menuController.Get();
  // Speed is the length of the relative velocity, so hitting a moving object counts by closing
  // speed and not by the car's own. Destructible props never end a drift, however hard the hit.
  if (menu && menu->driftActivated && !prop && collision.relativeVelocity.Length() > kDriftCrashSpeed &&
      !IsGroundHit(collision))
    menu->CollidedCar();
}

// ---- Triggers ------------------------------------------------------------------------------------

void CarCollision::OnTriggerEnter(GameObject& other) {
  MenuController* menu = menuController.Get();
  if (M::menu || !menu || !other.activeInHierarchy()) return;  // a pickup already taken this step
  Engine& e = engine();
  const std::string& tag = other.tag();

  if (tag == "eventInfoTrigger") {
    // The parent is what gets sent, not the trigger, so a trigger without a parent does nothing.
    if (GameObject* parent = other.parentObject()) CallController(*menu, "EventInfo", OpArg(parent));
  } else if (tag == "interactiveTrigger") {
    if (auto* t = other.GetComponent<InteractiveTrigger>(); t && !t->voidEnterName.empty())
      CallController(*menu, t->voidEnterName);
  } else if (tag == "destructibleProp") {
    if (auto* prop = other.GetComponent<DestructibleProp>())
      if (GameObject* debris = prop->objectToInstantiate.Get()) {
        g = e.Instantiate(*debris, other.transform().position(), other.transform().rotation());
        // The prop's world scale becomes the debris's local scale, which gives the same size as
        // long as the debris has no scaled parent.
        g->transform().SetLocalScale(other.transform().lossyScale());
      }
    // Deactivating before destroying matters: the activity check at the top then rejects another
    // contact with the same object in this step. The pickups below follow the same order.
    other.SetActive(false);
    e.Destroy(&other);
  } else if (tag == "pointbox") {
    SmashBox(other, kPointBoxPath, "StreetShowPointUp");
  } else if (tag == "antibox") {
    SmashBox(other, kAntiBoxPath, "StreetShowPointDown");
  } else if (tag == "ShopTrigger") {
    menu->ShopTrigger(other.name(), true);
  } else if (tag == "event") {
    // Set before the operation is sent, so the controller already has this start's properties when
    // it runs. An object without the component sets it to null.
    menu->eventProperties = other.GetComponent<EventProperties>();
    CallController(*menu, "ActivateEventTriggerParent");
  } else if (tag == "speedCamera") {
    // The controller's fields are filled first and the operation is sent last, because the message
    // itself carries no argument.
    auto* properties = other.GetComponent<EventProperties>();
    menu->eventProperties = properties;
    if (!other.children().empty()) menu->speedCameraRot = other.children().front()->transform().rotation();
    if (auto* keeper = other.GetComponent<SpeedCameraKeeper>()) menu->requiredSpeed = keeper->requiredSpeed;
    if (properties) menu->currentReward = properties->cashReward;
    CallController(*menu, "SpeedCamera");
  } else if (tag == "checkpoint") {
    CallController(*menu, "MoveCheckpointCollider");
  } else if (tag == "speedBoost") {
    StartBooster(other);
  } else if (tag == "tnt") {
    Explode(other, kTntForce, true);
  } else if (tag == "bigTnt") {
    Explode(other, kBigTntForce, false);
  } else if (tag == "restartZone") {
    // A car being put back may touch the zone again; the flag keeps that from ending the score and
    // choosing a position twice.
    if (!menu->restartingCar) EnterRestartZone(other);
  } else if (tag == "cash") {
    other.SetActive(false);
    e.Destroy(&other);
    menu->GeneralCash(kCashPickup);
  } else if (tag == "item") {
    // The item's type and ID are read before the object is switched off and destroyed. Without the
    // component the pickup still disappears, but nothing is granted.
    if (auto* item = other.GetComponent<ItemProperties>()) menu->GeneralItem(item->itemType, item->itemID);
    other.SetActive(false);
    e.Destroy(&other);
  } else if (tag == "diamond") {
    if (auto* diamond = other.GetComponent<DiamondProperties>()) menu->DiamondCollect(diamond->diamondID);
    other.SetActive(false);
    e.Destroy(&other);
  } else if (tag == "detailArea") {
    // Only the first child is switched, and leaving the area switches the same one off, so the
    // detail content must be the first child.
    if (!other.children().empty()) other.children().front()->SetActive(true);
  } else if (tag == "lockedMap") {
    if (auto* keeper = other.GetComponent<LockedMapKeeper>()) menu->LockedMapInfo(keeper->mapName);
  }
}

void CarCollision::OnTriggerExit(GameObject& other) {
  MenuController* menu = menuController.Get();
  if (M::menu || !menu) return;
  const std::string& tag = other.tag();
  if (tag == "detailArea") {
    if (!other.children().empty()) other.children().front()->SetActive(false);
  } else if (tag == "interactiveTrigger") {
    if (auto* t = other.GetComponent<InteractiveTrigger>(); t && !t->voidExitName.empty())
      CallController(*menu, t->voidExitName);
  } else if (tag == "ShopTrigger") {
    menu->ShopTrigger(other.name(), false);
  } else if (tag == "event") {
    CallController(*menu, "CancelEventTrigger");
  } else if (tag == "speedBoost") {
    if (GameObject* booster = boosterObject.Get()) {
      if (auto* b = booster->GetComponent<SpeedBooster>()) b->Watch(nullptr);  // this exit narrows
      engine().Destroy(booster);
    }
    boosterObject = nullptr;
    // Runs even if no booster exists, as entering widened the view regardless. With two
    // overlapping pads the steps are +1, +1, -1, -1, and the view ends where it began.
    WidenBoostFov(-1);
  } else if (tag == "lockedMap") {
    menu->DisableLockedMap();
  }
}

// ---- What the triggers do -----------------------------------------------------------------------

GameObject* CarCollision::Spawn(std::string_view path, Vec3 position, Quat rotation) {
  // A missing resource is logged and gives null, so callers must be ready to go on without the
  // object.
  GameObject* original = engine().resources().Load(path);
  if (!original) {
    LogWarning("CarCollision: no \"{}\" to spawn", path);
    return nullptr;
  }
  g = engine().Instantiate(*original, position, rotation);
  return g.Get();
}

// A score box bursts into loose boxes heading the car's way and is gone, so it scores once.
void CarCollision::SmashBox(GameObject& box, std::string_view debrisPath, std::string_view operation) {
  // Only the yaw is used, so a car that is pitched or rolled in a jump still sends the boxes out
  // level.
  const Quat heading = Quat::Euler(0, transform().eulerAngles().y, 0);
  if (GameObject* debris = Spawn(debrisPath, box.transform().position(), heading)) {
    VehicleController* car = Vehicle();
    Rigidbody* body = car ? car->Body() : nullptr;
    const float speed = body ? body->velocity().Length() : 0;
    if (speed > 0)  // the burst flies on with the car (the box is turned to the car's heading)
      for (ParticleSystem* particles : debris->GetComponentsInChildren<ParticleSystem>())
        particles->startSpeed = {speed * 0.5f, speed};
  }
  box.SetActive(false);
  engine().Destroy(&box);
  // The points are sent even when no debris could be spawned; the operation name decides whether
  // they count up or down.
  if (MenuController* menu = menuController.Get()) CallController(*menu, operation, OpArg(kBoxPoints));
}

void CarCollision::Explode(GameObject& tnt, float force, bool crashVoice) {
  MenuController* menu = menuController.Get();
  if (crashVoice && menu) menu->CrashedCar(50);
  // The position is saved once so that the push on the car and the effect share the same centre.
  const Vec3 at = tnt.transform().position();
  if (VehicleController* car = Vehicle())
    if (Rigidbody* body = car->Body()) body->AddExplosionForce(force, at, kTntRadius);
  Spawn(kTntEffectPath, at, Quat::Identity());
  tnt.SetActive(false);
  engine().Destroy(&tnt);
}

// The menu is used without a check, so this may only be called once the caller has made sure a
// controller exists, as OnTriggerEnter does.
void CarCollision::EnterRestartZone(GameObject& zone) {
  MenuController* menu = menuController.Get();
  auto* positions = zone.GetComponent<RestartCarPositions>();
  // Set before the score is finished, so the controller sees the jump as spoiled while it closes
  // the score.
  touched = true;
  menu->FinishedScore();
  Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  const Vec3 at = transform().position();
  if (positions)
    for (const Ref<Transform>& p : positions->restartPositions)
      if (Transform* t = p.Get(); t && (t->position() - at).SqrLength() < best) {
        best = (t->position() - at).SqrLength();
        nearest = t;
      }
  // The score has already been closed by now, but restartingCar stays false, so the next zone
  // entered is still handled.
  if (!nearest) {
    LogWarning("restart zone \"{}\" has no restart positions", zone.name());
    return;
  }
  menu->RestartZone(&nearest->gameObject());
  // Stays set until the car has all wheels on the ground again, when FixedUpdate clears it.
  menu->restartingCar = true;
}

// One booster at a time: a second pad entered before the first is left replaces it, so nothing
// is left pushing after the car has left the pads.
void CarCollision::StartBooster(GameObject& pad) {
  if (GameObject* old = boosterObject.Get()) {
    if (auto* b = old->GetComponent<SpeedBooster>()) b->Watch(nullptr);
    engine().Destroy(old);
  }
  boosterObject = nullptr;
  VehicleController* car = Vehicle();
  // The booster starts at the car's place and heading, not at the pad's.
  GameObject* booster = Spawn(kSpeedBoosterPath, transform().position(), transform().rotation());
  if (booster) {
    if (auto* b = booster->GetComponent<SpeedBooster>()) {
      b->carRigidbody = car ? car->Body() : nullptr;
      // The booster is given the pad that started it; the null passed when a booster is replaced
      // or left ends that link before it is destroyed.
      b->Watch(&pad);
    }
    boosterObject = booster;
  }
  // Outside the check on purpose, to balance the narrowing that OnTriggerExit does without looking
  // for a booster.
  WidenBoostFov(1);
}

void CarCollision::WidenBoostFov(int direction) {
  if (ChaseCamera* chase = M::chaseCamera.Get()) {
    // Both limits move by the same amount, so the width of the range between them is unchanged.
    chase->TPSMinimumFOV += kBoostFovWidening * static_cast<float>(direction);
    chase->TPSMaximumFOV += kBoostFovWidening * static_cast<float>(direction);
  }
}

namespace {
// Goes through the physics system instead of calling the handlers directly. A null trigger, a
// missing system or an error it returns ends in a warning.
void Simulate(CarCollision& car, GameObject* trigger, TriggerPhase phase) {
  PhysicsSystem* physics = car.engine().GetSystem<PhysicsSystem>();
  if (!trigger || !physics) {
    LogWarning("CarCollision: no {} to enter or leave", trigger ? "physics" : "trigger");
    return;
  }
  if (auto error = physics->SimulateTrigger(car.gameObject(), *trigger, phase)) LogWarning("CarCollision: {}", *error);
}
}  // namespace

void CarCollision::SimulateTriggerEnter(GameObject* trigger) { Simulate(*this, trigger, TriggerPhase::Enter); }
void CarCollision::SimulateTriggerExit(GameObject* trigger) { Simulate(*this, trigger, TriggerPhase::Exit); }

void CarCollision::BindOperations(OperationBinder<CarCollision>& b) {
  b.Add("SimulateTriggerEnter", &CarCollision::SimulateTriggerEnter);
  b.Add("SimulateTriggerExit", &CarCollision::SimulateTriggerExit);
}

void CarCollision::PublishState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  const InstanceFields publish(inspector, "CarCollision", M::carCollision);
  using C = const CarCollision&;
  publish("grounded", [](C c) { return c.grounded; });
  publish("firstTimeGrounded", [](C c) { return c.firstTimeGrounded; });
  publish("touched", [](C c) { return c.touched; });
  // Published as a yes or no, true while the reference still leads to a live booster.
  publish("boosterObject", [](C c) { return static_cast<bool>(c.boosterObject.Get()); });
}

}  // namespace cw::game
