// GamePlayManager's on-foot part: the walker sits in the car from the start, leaves it (walking
// out by the door, or thrown out as a limp body at speed), walks, and gets back in.
#include <fmt/format.h>

#include <cmath>

#include "game/car/stock_car_properties.h"
#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/driving/game_play_manager.h"
#include "game/onfoot/player_collider.h"
#include "game/onfoot/walker.h"
#include "game/onfoot/walking_camera.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/traffic/traffic_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/widget_driver.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
using M = TheManager;

// Applied only in the seat; both ways out set the scale back to one.
constexpr float kSeatScale = 0.8f;
constexpr float kMaxHipKick = 3;  // m/s: the hips' extra push when thrown out (see the notes)

// Looks the car up on each call and may return null, so callers check it or fall back to the
// walker's own position.
StockCarProperties* Car() {
  GameObject* car = M::carObject.Get();
  return car ? car->GetComponent<StockCarProperties>() : nullptr;
}

void SetDoor(bool open) {
  if (StockCarProperties* car = Car())
    if (Animator* door = car->door.Get()) door->SetBool("Door", open);
}

void Play(GameObject& walker, std::string_view state) {
  if (auto* animator = walker.GetComponent<Animator>()) animator->Play(state);
}

// Kinematic without a collider while the walker is carried by the car and its tweens.
void SetCarried(GameObject& walker, bool carried) {
  if (auto* body = walker.GetComponent<Rigidbody>()) {
    body->isKinematic = carried;
    // Cleared once the body is dynamic again, so the walker starts from rest and not with a speed
    // left over from being carried.
    if (!carried) body->SetVelocity({});
  }
  if (auto* capsule = walker.GetComponent<CapsuleCollider>()) capsule->SetEnabled(!carried);
}

void SetWalkingInput(GameObject& walker, bool on) {
  if (auto* input = walker.GetComponent<Walker>()) input->SetEnabled(on);
}

// Heading flattened to the ground and always of unit length; a transform pointing straight up or
// down gives the world's forward instead.
Vec3 Forward(const Transform& t) {
  Vec3 f = t.forward();
  f.y = 0;
  return f.Length() > 1e-4f ? f.Normalized() : Vec3::Forward();
}
}  // namespace

// Two flags mean seated: firsttime since the start of the scene, moveToDoor after getting back in.
// Both exits clear them as they begin, and an entry sets moveToDoor only in its last step, so this
// is also true while those sequences play.
bool GamePlayManager::onFoot() const { return playerController && !firsttime && !moveToDoor; }

void GamePlayManager::Start() {
  GameObject* walker = playerController.Get();
  if (!walker) return;
  // 1. The walker starts in the seat, driven by nothing.
  SetCarried(*walker, true);
  SetWalkingInput(*walker, false);
  Play(*walker, "Drive");
  // Set before the KeepInSeat call below, which does nothing unless one of the seat flags is on.
  firsttime = true;
  if (auto* collider = walker->GetComponent<PlayerCollider>())
    collider->onEnterCarZone = [](bool inside) {
      // The manager is looked up at each call and not captured, so the callback does nothing once
      // it is gone. Zone changes are ignored in the seat and while an exit or entry is playing.
      if (GamePlayManager* g = _instnace.Get(); g && !g->leaving_ && g->onFoot()) SetShown(g->enterButton, inside);
    };
  // The volume where the enter button shows: a body of its own that follows the car, so it is
  // not part of the car's shape.
  GameObject* zone = engine().activeScene() ? engine().activeScene()->CreateObject("EnterCarZone") : nullptr;
  if (zone) {
    zone->SetTag(std::string(PlayerCollider::kEnterCarTag));
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // FollowCar puts the zone at the height of the car's root, so with this centre the box reaches
    // from 0 to 2 m above it, 1.5 m to either side and 1.75 m ahead and behind.
    box->size = {3, 2, 3.5f};
    box->center = {0, 1, 0};
    zone->AddComponent<Rigidbody>()->isKinematic = true;
    // Stored before FollowCar is called, since that method finds the zone through this field.
    enterCarZone_ = zone;
    FollowCar();
  }
  SetShown(enterButton, false);
  SetShown(playerControls, false);
  SetShown(intellegentDistance, false);
  // The scene opens in the car, so the walking view and its listener stay off until ShowOnFoot
  // turns them on.
  if (GameObject* camera = playerCamera.Get()) {
    if (auto* c = camera->GetComponent<Camera>()) c->SetEnabled(false);
    if (auto* listener = camera->GetComponent<AudioListener>()) listener->SetEnabled(false);
  }
  KeepInSeat();
}

// Runs from Start, from Update in each frame and from the last step of EnterTheCar, and returns at
// once while the walker is out.
void GamePlayManager::KeepInSeat() {
  // 2. In the seat since the start, and again after getting in.
  GameObject* walker = playerController.Get();
  StockCarProperties* car = Car();
  if (!walker || !car || !(firsttime || moveToDoor)) return;
  if (Transform* seat = car->driver.Get()) {
    // The world pose is copied because at the start the walker is not a child of the seat and
    // would be left behind by the moving car.
    walker->transform().SetPositionAndRotation(seat->position(), seat->rotation());
    walker->transform().SetLocalScale(Vec3::One() * kSeatScale);
  }
  // Closes the door that EnterTheCar opened. For the first ride it was not opened, so it is left
  // alone.
  if (moveToDoor) SetDoor(false);
}

// Places the zone at the exit point seen from above, but at the height and with the rotation of
// the car's root. With the exit point at y 0.9 and the root at y 0.2, the zone goes to 0.2.
void GamePlayManager::FollowCar() {
  GameObject* zone = enterCarZone_.Get();
  StockCarProperties* car = Car();
  Transform* exit = car ? car->exitPoint.Get() : nullptr;
  if (!zone || !exit) return;
  Transform& root = car->transform();
  Vec3 at = exit->position();
  at.y = root.position().y;
  if (auto* body = zone->GetComponent<Rigidbody>()) {
    body->MovePosition(at);
    body->MoveRotation(root.rotation());
  }
}

void GamePlayManager::FixedUpdate() {
  FollowCar();
  // The car nobody sits in stays parked: the keys and the axes steer the walker now.
  if (!onFoot()) return;
  // Written again in each physics step while onFoot holds. Since the exits clear the seat flags
  // first, the handbrake is already on while the walker is still climbing out.
  if (VehicleController* car = M::vehicleController.Get()) {
    car->gasInput = 0;
    car->brakeInput = 0;
    car->steerInput = 0;
    car->handbrakeInput = 1;
    car->boostInput = 1;
  }
}

// Both exits and the entry call this before their first tween, so traffic changes whom it watches
// at the start of the sequence.
void GamePlayManager::SetTrafficPlayer(Transform* player) {
  if (GameObject* traffic = trafficobject.Get())
    if (auto* system = traffic->GetComponent<TrafficSystem>()) system->player = player;
}

// Swaps cameras, listener and HUD as one set, so the two views are not on together. The get-out
// and enter buttons are not part of it; the sequences show and hide them.
void GamePlayManager::ShowOnFoot(bool walking) {
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->gameObject().SetActive(!walking);
  if (GameObject* camera = playerCamera.Get()) {
    if (auto* c = camera->GetComponent<Camera>()) c->SetEnabled(walking);
    // Entering also turns the walker's ears off, so only one listener hears the scene.
    if (auto* listener = camera->GetComponent<AudioListener>()) listener->SetEnabled(walking);
  }
  SetShown(carControls, !walking);
  for (const Ref<GameObject>& o : carHud) SetShown(o, !walking);
  SetShown(playerControls, walking);
  SetShown(intellegentDistance, walking);
}

// The leave-car action presses whichever of GET OUT and GET IN is showing, as a finger would (so
// it does nothing under the pause menu or while neither is offered).
void GamePlayManager::ReadLeaveCarKey() {
  const InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input || !input->actions().Down(*input, driving_actions::kLeaveCar)) return;
  for (const Ref<GameObject>& button : {OutButton, enterButton})
    if (GameObject* b = button.Get(); b && b->activeInHierarchy()) {
      ClickWidget(*b);
      // Stops after the first visible button, so one key press makes one click.
      return;
    }
}

void GamePlayManager::ExitCarset() {
  GameObject* walker = playerController.Get();
  // Ignores the call while a sequence is playing or when the walker is already out, so a second
  // press cannot start a second chain of tweens.
  if (!walker || leaving_ || onFoot()) return;
  // 3. The walking input comes on; the speed picks the way out.
  SetWalkingInput(*walker, true);
  // At 4.9 km/h the walker steps out and at 5 km/h he is thrown. Without a limp-body template he
  // steps out at any speed.
  VehicleController* car = M::vehicleController.Get();
  if (car && car->Speed() >= kFastExitSpeed && playerRagdoll)
    ExitFast();
  else
    ExitNormally();
}

// Plays three moves, each started by the end of the one before: 0.1 s, 0.1 s with the door open,
// then 1.3 s to the exit point, 1.5 s in total. The body stays kinematic until the last one ends.
void GamePlayManager::ExitNormally() {
  GameObject* walker = playerController.Get();
  StockCarProperties* car = Car();
  leaving_ = true;
  // 4.1
  SetTrafficPlayer(&walker->transform());
  Play(*walker, "Exiting Car");
  moveToDoor = false;
  firsttime = false;
  SetShown(OutButton, false);
  Transform* seat = car ? car->driver.Get() : nullptr;
  Transform* exit = car ? car->exitPoint.Get() : nullptr;
  // Both positions are taken once, so the path does not follow a car that is still rolling.
  // Without a seat the walker's own position serves, and without an exit point a spot 1.5 m from
  // it along the world's negative x.
  const Vec3 seatAt = seat ? seat->position() : walker->transform().position();
  const Vec3 exitAt = exit ? exit->position() : seatAt + Vec3{-1.5f, 0, 0};
  // The callbacks hold Refs and test them again, because the scene can lose the manager or the
  // walker while a tween runs.
  Ref<GamePlayManager> self = this;
  Ref<GameObject> who = walker;
  // 4.2 to 4.5.
  Tweens::Move(*walker, seatAt, 0.1f).OnComplete([self, who, seatAt, exitAt] {
    if (!self || !who) return;
    SetDoor(true);
    Tweens::Move(*who, seatAt, 0.1f).OnComplete([self, who, exitAt] {
      if (!self || !who) return;
      Tweens::Move(*who, exitAt, 1.3f).OnComplete([self, who] {
        GamePlayManager* g = self.Get();
        if (!g || !who) return;
        // After an earlier entry the walker is a child of the seat and would go on moving with the
        // car. Detaching first also makes the local scale below his full size.
        who->transform().SetParent(nullptr, true);
        who->transform().SetLocalScale(Vec3::One());
        SetCarried(*who, false);
        SetDoor(false);
        g->ShowOnFoot(true);
        if (GameObject* camera = g->playerCamera.Get())
          if (auto* follow = camera->GetComponent<WalkingCamera>()) {
            follow->target = &who->transform();
            follow->defaultDistance = 2.82f;
            follow->height = WalkingCamera::kWalkerHeight;
            // Sets the view behind the walker's heading at the moment the cameras change over.
            follow->SnapBehind(Forward(who->transform()));
          }
        // Cleared at the very end, so a new entry cannot begin before the walker stands free.
        g->leaving_ = false;
      });
    });
  });
}

// Carries the walker with the car for 0.4 s, then hides him and lets a limp body fly on in his
// place. StandUp, invoked after kStandUpDelay, brings him back and ends the sequence.
void GamePlayManager::ExitFast() {
  GameObject* walker = playerController.Get();
  StockCarProperties* car = Car();
  VehicleController* vehicle = M::vehicleController.Get();
  leaving_ = true;
  // 5.1
  SetTrafficPlayer(&walker->transform());
  Play(*walker, "003");
  SetShown(OutButton, false);
  SetDoor(true);
  moveToDoor = false;
  firsttime = false;
  Transform* seat = car ? car->driver.Get() : nullptr;
  const Vec3 seatAt = seat ? seat->position() : walker->transform().position();
  Rigidbody* carBody = vehicle ? vehicle->gameObject().GetComponent<Rigidbody>() : nullptr;
  // Taken before the seat flags have any effect in FixedUpdate, which puts the handbrake on and
  // slows the car.
  const Vec3 carVelocity = carBody ? carBody->velocity() : Vec3{};
  const Vec3 carForward = vehicle ? Forward(vehicle->transform()) : Forward(walker->transform());
  Ref<GamePlayManager> self = this;
  Ref<GameObject> who = walker;
  Tweens::Move(*walker, seatAt, 0.1f).OnComplete([self, who, seatAt, carVelocity, carForward] {
    if (!self || !who) return;
    // 5.3: the walker is carried at the car's speed (kinematic: kept for the limp body below).
    const Vec3 seatNow = Car() && Car()->driver ? Car()->driver->position() : seatAt;
    Tweens::Move(*who, seatNow, 0.3f).OnComplete([self, who, carVelocity, carForward] {
      GamePlayManager* g = self.Get();
      if (!g || !who) return;
      // 5.4
      g->ShowOnFoot(true);
      SetShown(g->carControls, false);
      who->transform().SetParent(nullptr, true);
      // The pose is read while the walker is still in place, because the limp body is created from
      // it.
      const Vec3 at = who->transform().position();
      const Quat heading = who->transform().rotation();
      // Hidden and not destroyed, since StandUp puts the same object back into play.
      who->SetActive(false);
      // 5.5: the limp body lies on its side where the walker was.
      GameObject* limpTemplate = g->playerRagdoll.Get();
      GameObject* body =
          limpTemplate ? g->engine().Instantiate(*limpTemplate, at, heading * Quat::Euler(0, 0, 90)) : nullptr;
      g->ragdoll = body;
      // The hips stand for the whole limp body: the camera follows them and StandUp places the
      // walker from them. Without them the camera keeps to the hidden walker's transform.
      Transform* hips = body ? body->transform().Find("mixamorig:Hips") : nullptr;
      g->rig = hips;
      if (GameObject* camera = g->playerCamera.Get())
        if (auto* follow = camera->GetComponent<WalkingCamera>()) {
          follow->target = hips ? hips : &who->transform();
          follow->defaultDistance = 3.5f;
          follow->height = WalkingCamera::kLimpHeight;
          follow->SnapBehind(carForward);
        }
      // 5.6: every part flies on with the car; the hips get the throw's extra kick.
      if (body) {
        std::vector<Rigidbody*> parts;
        body->GetComponentsInChildren<Rigidbody>(parts);
        // A fixed 10 m/s along the car's heading, whatever its speed was; carVelocity enters only
        // in the hips' kick.
        for (Rigidbody* part : parts) part->SetVelocity(carForward * 10);
        if (Rigidbody* hip = hips ? hips->gameObject().GetComponent<Rigidbody>() : nullptr) {
          // At 20 m/s and a frame of 0.02 s this comes to about 1200, far over the cap, so the
          // kick becomes 3 m/s and the car's velocity mainly gives its direction.
          Vec3 kick = (carVelocity * 3 + Vec3::Up() * 0.2f) * 1000 * g->engine().time().deltaTime;
          if (kick.Length() > kMaxHipKick) kick = kick.Normalized() * kMaxHipKick;
          hip->AddForce(kick, ForceMode::VelocityChange);
        }
      }
      // 5.7
      SetDoor(false);
      SetShown(g->enterButton, false);
      // leaving_ stays set until StandUp runs, which blocks getting in or out in the meantime.
      g->Invoke("StandUp", kStandUpDelay);
    });
  });
}

// Ends a fast exit: places the walker by the limp body, removes that body and gives the player
// control again.
void GamePlayManager::StandUp() {
  GameObject* walker = playerController.Get();
  if (!walker) return;
  // 6. The walker gets up where the hips came to rest.
  walker->transform().SetParent(nullptr, true);
  // Without hips the walker gets up at the spot where he was hidden.
  if (Transform* hips = rig.Get()) {
    Vec3 at = hips->position();
    at.y -= 0.9f;  // hips to feet, lifted again by the ground below if needed
    if (PhysicsSystem* physics = PhysicsSystem::Of(*this)) {
      RaycastHit ground;
      // The ray starts 0.5 m above the hips and is 3 m long, so it finds ground down to 2.5 m
      // below them. With hips at y 1.2 the estimate is 0.3; ground hit at 0.25 replaces it.
      if (physics->Raycast(hips->position() + Vec3{0, 0.5f, 0}, Vec3{0, -1, 0}, ground, 3, Walker::kQueryMask))
        at.y = ground.point.y;
    }
    walker->transform().SetPosition(at);
    Vec3 f = hips->up();  // the figure's head end: the walker faces along the body's length
    f.y = 0;
    // A body standing upright gives no horizontal direction, so the walker keeps the rotation he
    // had.
    if (f.Length() > 1e-3f) walker->transform().SetRotation(Quat::LookRotation(f.Normalized()));
  }
  // Comes after the hips have been read, since they are part of this body.
  if (GameObject* body = ragdoll.Get()) engine().Destroy(body);
  // Emptied here so that limp() and the check in EnterTheCar see the body as gone at once.
  ragdoll = {};
  rig = {};
  walker->transform().SetLocalScale(Vec3::One());
  walker->SetActive(true);
  Play(*walker, "Zombie Stand Up");
  if (GameObject* camera = playerCamera.Get())
    if (auto* follow = camera->GetComponent<WalkingCamera>()) {
      // The target changes without a SnapBehind, unlike in the exits, so this step does not reset
      // the view behind the walker.
      follow->target = &walker->transform();
      follow->defaultDistance = 2.82f;
      follow->followSmoothing = 10;
      follow->height = WalkingCamera::kWalkerHeight;
    }
  // Done once the walker is active again and placed, so physics takes over from the new position.
  SetCarried(*walker, false);
  moveToDoor = false;
  firsttime = false;
  leaving_ = false;
}

// Walks the walker to the side of the car, opens the door, seats him and hands control back to the
// car, taking 1.9 s in all (0.5 + 0.1 + 0.3 + 1).
void GamePlayManager::EnterTheCar() {
  GameObject* walker = playerController.Get();
  StockCarProperties* car = Car();
  // While the limp body exists there is no standing walker to seat, so the call is ignored.
  if (!walker || !car || leaving_ || !onFoot() || ragdoll) return;
  leaving_ = true;
  // 7.1, 7.2
  SetShown(intellegentDistance, false);
  if (VehicleController* vehicle = M::vehicleController.Get()) SetTrafficPlayer(&vehicle->transform());
  SetCarried(*walker, true);
  SetShown(enterButton, false);
  // The input goes off now, so the walk below is the game's and not the player's.
  SetWalkingInput(*walker, false);
  Play(*walker, "Walk");
  Transform* side = car->Sittingpoint.Get();
  Transform* seat = car->driver.Get();
  if (!side || !seat) {
    leaving_ = false;
    return;
  }
  Ref<GamePlayManager> self = this;
  Ref<GameObject> who = walker;
  Ref<Transform> sideRef = side, seatRef = seat;
  // 7.3 to 7.7 (the side and seat points move with the car, so each step reads them anew).
  Tweens::Move(*walker, side->position(), 0.5f);
  // Moving and turning run side by side for 0.5 s; only the turn carries the next step, so the
  // chain goes on once.
  Tweens::Slerp(*walker, side->rotation(), 0.5f).OnComplete([self, who, sideRef, seatRef] {
    if (!self || !who || !sideRef || !seatRef) return;
    Play(*who, "Entering Car");
    // The first move aimed at where the side point was when it began; this short one makes up for
    // what the car has rolled since.
    Tweens::Move(*who, sideRef->position(), 0.1f).OnComplete([self, who, sideRef, seatRef] {
      if (!self || !who || !sideRef || !seatRef) return;
      SetDoor(true);
      // Holds the walker at the side point for 0.3 s while the door opens.
      Tweens::Move(*who, sideRef->position(), 0.3f).OnComplete([self, who, seatRef] {
        if (!self || !who || !seatRef) return;
        // Runs beside the move below, which has the same length and carries the final step.
        Tweens::Slerp(*who, seatRef->rotation(), 1);
        Tweens::Move(*who, seatRef->position(), 1).OnComplete([self, who, seatRef] {
          GamePlayManager* g = self.Get();
          if (!g || !who || !seatRef) return;
          SetWalkingInput(*who, false);
          // As a child of the seat the walker moves with the car from here on, until an exit
          // detaches him.
          who->transform().SetParent(seatRef.Get(), true);
          // Makes onFoot() false, so FixedUpdate stops overwriting the car's inputs.
          g->moveToDoor = true;
          SetShown(g->OutButton, true);
          g->ShowOnFoot(false);
          Play(*who, "Drive");
          g->leaving_ = false;
          // Called now and not left to the next Update, so the seat scale and the closing door
          // take effect in this frame. It needs moveToDoor, set above.
          g->KeepInSeat();
        });
      });
    });
  });
}

void GamePlayManager::PublishOnFootState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  auto publish = [&inspector](std::string name, auto read) {
    inspector.Publish(std::move(name), [read] {
      // The instance is looked up at each read, so the entries give an empty value without a
      // manager and pick up a new one after a reload.
      GamePlayManager* g = _instnace.Get();
      return g ? InspectValue(read(*g)) : InspectValue{};
    });
  };
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  publish("GamePlayManager.moveToDoor", [](const GamePlayManager& g) { return g.moveToDoor; });
  publish("GamePlayManager.firsttime", [](const GamePlayManager& g) { return g.firsttime; });
  publish("GamePlayManager.onFoot", [](const GamePlayManager& g) { return g.onFoot(); });
  publish("GamePlayManager.ragdoll", [](const GamePlayManager& g) { return static_cast<bool>(g.ragdoll); });
  publish("GamePlayManager.playerCamera", [](const GamePlayManager& g) {
    GameObject* c = g.playerCamera.Get();
    Camera* camera = c ? c->GetComponent<Camera>() : nullptr;
    // True only while the walking camera is really in use, not merely assigned.
    return camera && camera->IsActiveAndEnabled();
  });
  publish("GamePlayManager.playerControls", [shown](const GamePlayManager& g) { return shown(g.playerControls); });
  publish("GamePlayManager.carControls", [shown](const GamePlayManager& g) { return shown(g.carControls); });
  publish("GamePlayManager.intellegentDistance",
          [shown](const GamePlayManager& g) { return shown(g.intellegentDistance); });
  publish("GamePlayManager.playerRagdoll", [](const GamePlayManager& g) { return static_cast<bool>(g.playerRagdoll); });
  // Positions read as "x y z" (m, two decimals) and per axis.
  auto walkerAt = [](const GamePlayManager& g) {
    GameObject* w = g.playerController.Get();
    // Without a walker the position reads as zero, the same as one standing at the origin.
    return w ? w->transform().position() : Vec3{};
  };
  publish("Walker.position", [walkerAt](const GamePlayManager& g) {
    const Vec3 p = walkerAt(g);
    return fmt::format("{:.2f} {:.2f} {:.2f}", p.x, p.y, p.z);
  });
  publish("Walker.x", [walkerAt](const GamePlayManager& g) { return walkerAt(g).x; });
  publish("Walker.y", [walkerAt](const GamePlayManager& g) { return walkerAt(g).y; });
  publish("Walker.z", [walkerAt](const GamePlayManager& g) { return walkerAt(g).z; });
  publish("Walker.state", [](const GamePlayManager& g) {
    GameObject* w = g.playerController.Get();
    Animator* a = w ? w->GetComponent<Animator>() : nullptr;
    return a ? std::string(a->currentStateName()) : std::string();
  });
  publish("Walker.limp", [](const GamePlayManager& g) { return g.limp(); });
  publish("Walker.grounded", [](const GamePlayManager& g) {
    GameObject* w = g.playerController.Get();
    Walker* input = w ? w->GetComponent<Walker>() : nullptr;
    return input && input->grounded;
  });
  publish("Walker.limpY", [](const GamePlayManager& g) {
    // rig is set only while a limp body with hips exists, so the height reads 0 at other times, as
    // does the speed below.
    Transform* hips = g.rig.Get();
    return hips ? hips->position().y : 0.0f;
  });
  publish("Walker.limpSpeed", [](const GamePlayManager& g) {
    Transform* hips = g.rig.Get();
    Rigidbody* body = hips ? hips->gameObject().GetComponent<Rigidbody>() : nullptr;
    return body ? body->velocity().Length() : 0.0f;
  });
}

void GamePlayManager::BindOnFootOperations(OperationBinder<GamePlayManager>& b) {
  b.Add("ExitCarset", &GamePlayManager::ExitCarset);
  b.Add("EnterTheCar", &GamePlayManager::EnterTheCar);
  // ExitFast passes this same name to Invoke, so the two strings have to change together.
  b.Add("StandUp", &GamePlayManager::StandUp);
}

}  // namespace cw::game
