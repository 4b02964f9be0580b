// What the world's triggers and pickups do through the controller: diamonds, items and maps,
// restart zones, zero gravity, shop entrances, locked-map borders, reverb zones, repair and tyre
// stations, burned tyres, crash smoke and the navigation arrow.
#include <string>

#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/scene_opener_button.h"
#include "game/core/the_manager.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/driving/nav_arrow.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {

constexpr std::string_view kGravityUpPath = "Audios/GravityLoopUp";
constexpr std::string_view kGravityDownPath = "Audios/GravityDown";
constexpr std::string_view kGravitySoundPath = "Misc/GravitySound";
constexpr std::string_view kTireBlowPath = "Audios/TireBlow";
constexpr std::string_view kTireSparksPath = "Misc/TireSparks";
constexpr std::string_view kOuterRimPath = "Misc/OuterRim";
constexpr std::string_view kCrashedSmokePath = "Misc/EngineCrashedSmoke";
constexpr std::string_view kNavArrowPath = "Misc/NavArrow";
constexpr float kGravityOverlayAlpha = 0.5f;
constexpr float kGravitySoundDelay = 0.87f;  // s, the rising sound's length
constexpr float kRestartSeconds = 1;
constexpr float kRestartLift = 3;  // m above the restart position
// Divisor for the car's velocity as the restart begins: 30 m/s drops to 5 m/s.
constexpr float kRestartSlowDown = 6;
constexpr float kBurnedStiffness = 0.5f;
constexpr int kDiamondLevelPoints = 100;
constexpr float kMapPanelSeconds = 3;
// Indices used for both car->wheels and M::tires, so the two must keep the same wheel order.
constexpr size_t kRearWheels[] = {2, 3};

void RestartTween(const Ref<GameObject>& object, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (UiTween* t = UiTween::Find(*o, kind)) t->Restart();
}

// Finds the child by name under the object; a missing object, child or tween is skipped.
void RestartChildTween(const Ref<GameObject>& object, std::string_view child, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (Transform* c = o->transform().Find(child)) RestartTween(&c->gameObject(), kind);
}

// Sets both ends before restarting, so one AlphaTween on the overlay serves for fading in and for
// fading out.
void Fade(const Ref<GameObject>& object, float from, float to) {
  GameObject* o = object.Get();
  if (!o) return;
  if (auto* fade = o->GetComponent<AlphaTween>()) {
    fade->from = from;
    fade->to = to;
    fade->Restart();
  }
}

// Accepts a null clip and then plays nothing, so callers can pass the result of a load straight
// in.
void PlayOnce(const Ref<AudioSource>& source, std::shared_ptr<AudioClip> clip) {
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(std::move(clip));
}

}  // namespace

// ---- Pickups -------------------------------------------------------------------------------------

void MenuController::DiamondCollect(std::string diamondID) {
  Money().Add(Wallet::kDiamond, 1);
  // Marks this diamond as taken for the current player. The key is written but not read here, so
  // the caller decides whether the diamond still counts.
  Store().SetInt(DiamondCollectedKey(M::currentPlayerName, diamondID), 1);
  SetShown(diamondPanel, true);
  // Tries each kind on the panel and on its two children; RestartTween skips the pairs that have
  // no such tween.
  for (UiTweenKind kind : {UiTweenKind::Rotation, UiTweenKind::Alpha, UiTweenKind::Scale}) {
    RestartTween(diamondPanel, kind);
    RestartChildTween(diamondPanel, "Pivot", kind);
    RestartChildTween(diamondPanel, "Vortex", kind);
  }
  M::AddLevelPoints(engine(), kDiamondLevelPoints);
  UpdateTopBar();
}

void MenuController::GeneralItem(std::string itemType, std::string itemID) {
  // The key joins player, type and ID, so items of different types may share an ID. Other types
  // are just recorded; a CollectibleMap also opens the map panel.
  Store().SetInt(ItemTakenKey(M::currentPlayerName, itemType, itemID), 1);
  if (itemType == "CollectibleMap") MapCollected();
}

void MenuController::MapCollected() {
  SetShown(mapPanel, true);
  RestartTween(mapPanel, UiTweenKind::Alpha);
  RestartChildTween(mapPanel, "Background", UiTweenKind::Scale);
  // Drops the hide still pending from an earlier map. Without this, a second map taken 2 s after
  // the first would lose its panel after 1 s instead of 3. The string must match the method's
  // name.
  CancelInvoke("DisableMapPanel");
  Invoke("DisableMapPanel", kMapPanelSeconds);
}

void MenuController::DisableMapPanel() { SetShown(mapPanel, false); }
void MenuController::DisableDiamondPanel() { SetShown(diamondPanel, false); }

// ---- Restart zones -------------------------------------------------------------------------------

void MenuController::RestartZone(GameObject* position) {
  if (!position) return;
  const Transform& t = position->transform();
  // Position and rotation go in by value, so the routine does not depend on the marker object
  // still existing after its wait.
  StartRoutine(RestartZoneCar(t.position(), t.rotation()));
}

// Works in two halves around a one-second wait: first the fade starts and the car is slowed with
// its engine off, then it is moved, stopped and started again.
Routine MenuController::RestartZoneCar(Vec3 position, Quat rotation) {
  SetShown(faderEvent, true);
  RestartTween(faderEvent, UiTweenKind::Alpha);
  VehicleController* car = vehicleController.Get();
  if (car) {
    car->KillEngine();
    if (Rigidbody* body = car->Body()) {
      body->SetVelocity(body->velocity() / kRestartSlowDown);
      // Without gravity the slowed car does not drop further while the fade runs; it is switched
      // on again after the wait.
      body->useGravity = false;
    }
  }
  co_await Seconds{kRestartSeconds};
  // Fetched again because the car may have gone during the wait; the pointer from before must not
  // be used past this point.
  car = vehicleController.Get();
  if (!car) co_return;
  Rigidbody* body = car->Body();
  if (body) body->useGravity = true;
  // Gravity is back on: a zero-gravity zone the car was taken out of leaves no overlay or loop.
  StopRoutine(gravityRoutine_);
  SetShown(gravityOverlay, false);
  SetShown(gravitySoundObject, false);
  UseTPSCamera();
  car->StartEngine();
  Transform& t = car->transform();
  // Placed 3 m above the marker, so gravity, already back on, settles the car onto the ground.
  t.SetPositionAndRotation(position + Vec3{0, kRestartLift, 0}, rotation);
  if (body) {
    // Clears the speed and spin left from before the move, which would otherwise carry the car
    // away from the restart place.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  lastCarPosition = t.position();  // the move is no distance driven
  if (ChaseCamera* chase = M::chaseCamera.Get()) chase->Snap();
}

// ---- Zero gravity --------------------------------------------------------------------------------

void MenuController::EnterNoGravityZone() {
  VehicleController* car = vehicleController.Get();
  // useGravity also serves as the record of being in a zone: ExitNoGravityZone acts only while it
  // is false.
  if (Rigidbody* body = car ? car->Body() : nullptr) body->useGravity = false;
  SetShown(gravityOverlay, true);
  Fade(gravityOverlay, 0, kGravityOverlayAlpha);
  PlayOnce(effectsSource, engine().resources().LoadAsset<AudioClip>(kGravityUpPath));
  // A second entry within the delay would otherwise leave two routines waiting, each about to
  // start the loop.
  StopRoutine(gravityRoutine_);
  gravityRoutine_ = StartRoutine(GravitySoundAfter(kGravitySoundDelay));
}

Routine MenuController::GravitySoundAfter(float seconds) {
  co_await Seconds{seconds};
  // The first run creates the looping sound under the controller's object; later runs switch the
  // same copy on again, since leaving a zone just hides it.
  if (!gravitySoundObject) {
    if (GameObject* original = engine().resources().Load(kGravitySoundPath))
      gravitySoundObject = engine().Instantiate(*original, &gameObject().transform());
  } else {
    gravitySoundObject->SetActive(true);
  }
}

void MenuController::ExitNoGravityZone() {
  VehicleController* car = vehicleController.Get();
  Rigidbody* body = car ? car->Body() : nullptr;
  // Gravity already on means there is nothing to undo, for example when RestartZoneCar took the
  // car out of the zone. The down sound and fade are then skipped.
  if (!body || body->useGravity) return;
  body->useGravity = true;
  Fade(gravityOverlay, kGravityOverlayAlpha, 0);
  SetShown(gravitySoundObject, false);
  PlayOnce(effectsSource, engine().resources().LoadAsset<AudioClip>(kGravityDownPath));
  // Leaving after 0.5 s, say, comes before the 0.87 s delay has passed; the pending routine would
  // otherwise start the loop outside the zone.
  StopRoutine(gravityRoutine_);
}

// Takes the overlay off altogether; ExitNoGravityZone fades it to zero but leaves it active.
void MenuController::DisableGravityEffect() { SetShown(gravityOverlay, false); }

// ---- Shops, borders, reverb ----------------------------------------------------------------------

void MenuController::ShopTrigger(std::string shopName, bool inside) {
  // Leaving just hides the panel, whatever the shop's name. Entering passes the name to the opener
  // button as its sceneName, so it has to be the name of a scene.
  if (!inside) {
    SetShown(shopEntrancePanel, false);
    return;
  }
  if (GameObject* opener = shopOpenerButton.Get())
    if (auto* button = opener->GetComponent<SceneOpenerButton>()) button->sceneName = shopName;
  // Stay null for a shop name not listed below; the panel still opens, with whatever text the
  // labels already had.
  const char* title = nullptr;
  const char* info = nullptr;
  if (shopName == "TuningShop") {
    title = "TUNING SHOP";
    info = "Enter to install better car parts.";
  } else if (shopName == "CarShop") {
    title = "CAR SHOP";
    info = "Enter to buy a new car.";
  }
  if (Label* l = shopTitleLabel.Get(); l && title) l->text = title;
  if (Label* l = shopInfoLabel.Get(); l && info) l->text = info;
  SetShown(shopEntrancePanel, true);
  RestartTween(shopEntrancePanel, UiTweenKind::Alpha);
  RestartTween(shopEntrancePanel, UiTweenKind::Position);
}

void MenuController::LockedMapInfo(std::string mapName) {
  // The title takes any map name, but the info text changes only for the three names tested here;
  // another name keeps the text already on the label.
  Label* info = lockedMapInfo.Get();
  if (info && (mapName == "PORT" || mapName == "COUNTRYSIDE"))
    info->text = "  New maps are coming soon! Wait for the next update!";
  else if (info && mapName == "BUY A CAR")
    info->text =
        "  You need to buy a car to explore the rest of the world! Complete the available challenges and drive to "
        "the CAR SHOP. Remember, you are driving your TEST car right now!";
  if (Label* title = lockedMapTitle.Get()) title->text = mapName;
  SetShown(lockedMapPanel, true);
  RestartTween(lockedMapPanel, UiTweenKind::Alpha);
}

void MenuController::DisableLockedMap() { SetShown(lockedMapPanel, false); }

void MenuController::AudioReverbZoneEnter() { SetShown(reverbObject, true); }
void MenuController::AudioReverbZoneExit() { SetShown(reverbObject, false); }

// ---- Stations and damage -------------------------------------------------------------------------

void MenuController::RepairCarTrigger(GameObject* trigger) {
  SetShown(repairedEffect, true);
  RestartTween(repairedEffect, UiTweenKind::Alpha);
  // The trigger object is switched off after use, and nothing in this method switches it on again.
  if (trigger) trigger->SetActive(false);
  SetShown(crashWarning, false);
  SetShown(crashSmoke, false);
  // Smoke of a finished crash is destroyed and its reference cleared, so the next crash starts
  // with its own copy; in other cases hiding it is enough.
  if (crashedCar) {
    if (GameObject* smoke = crashSmoke.Get()) engine().Destroy(smoke);
    crashSmoke = nullptr;
    crashedCar = false;
  }
}

// Blows both rear tyres: their grip is saved and lowered, sparks and bare rims are attached to the
// wheels and the tyres are hidden. TireTrigger undoes all of it.
void MenuController::BurnedTires() {
  VehicleController* car = vehicleController.Get();
  if (burnedTires || !car) return;  // burned once: the kept grip stays the healthy one
  for (size_t k = 0; k < 2; ++k) {
    VehicleWheel& wheel = car->wheels[kRearWheels[k]];
    // Must be saved before the grip is overwritten below. Slot k belongs to wheel kRearWheels[k]:
    // slot 0 to wheel 2, slot 1 to wheel 3.
    defaultForwardStiffness[k] = wheel.forwardStiffness;
    defaultSidewaysStiffness[k] = wheel.sidewaysStiffness;
    wheel.forwardStiffness = wheel.sidewaysStiffness = kBurnedStiffness;
    Transform* mount = wheel.visual.Get();
    // A wheel without a visual still loses its grip, but gets no sparks or rim and its tyre stays
    // shown.
    if (!mount) continue;
    for (auto [path, list] : {std::pair{kTireSparksPath, &tireSparks}, std::pair{kOuterRimPath, &outerRims}})
      if (GameObject* original = engine().resources().Load(path))
        list->emplace_back(engine().Instantiate(*original, mount));
    SetShown(M::tires[kRearWheels[k]], false);
  }
  PlayOnce(effectsSource, engine().resources().LoadAsset<AudioClip>(kTireBlowPath));
  SetShown(tireWarning, true);
  // The controller's own flag and the one in M change together here and in TireTrigger; keep them
  // equal.
  M::burnedTires = burnedTires = true;
}

void MenuController::TireTrigger(GameObject* trigger) {
  SetShown(tireEffect, true);
  RestartTween(tireEffect, UiTweenKind::Alpha);
  if (trigger) trigger->SetActive(false);
  SetShown(tireWarning, false);
  // The effect and the switched-off trigger apply to healthy tyres too. The rest needs the
  // stiffness saved by BurnedTires, so it runs only after a blowout.
  if (!burnedTires) return;
  for (auto* list : {&tireSparks, &outerRims}) {
    for (const Ref<GameObject>& o : *list)
      if (GameObject* g = o.Get()) engine().Destroy(g);
    // Emptied so that the next blowout does not add to references of destroyed objects.
    list->clear();
  }
  if (VehicleController* car = vehicleController.Get())
    for (size_t k = 0; k < 2; ++k) {
      VehicleWheel& wheel = car->wheels[kRearWheels[k]];
      wheel.forwardStiffness = defaultForwardStiffness[k];
      wheel.sidewaysStiffness = defaultSidewaysStiffness[k];
      SetShown(M::tires[kRearWheels[k]], true);
    }
  M::burnedTires = burnedTires = false;
}

// A random voice from the crash clips; `power` is the blow's size, which the voice does not vary with.
void MenuController::CrashedCar(float /*power*/) {
  if (crashHumanClips.empty()) return;
  Scene* scene = gameObject().scene();
  // The upper bound is exclusive: three clips give 0, 1 or 2. Without a scene the first clip is
  // used, which is why an empty list has to return earlier.
  const int pick = scene ? scene->random().Range(0, static_cast<int>(crashHumanClips.size())) : 0;
  PlayOnce(effectsSource, crashHumanClips[static_cast<size_t>(pick)]);
}

void MenuController::CrashedCarFinished() {
  GameObject* car = M::carObject.Get();
  GameObject* original = engine().resources().Load(kCrashedSmokePath);
  if (!car || !original) return;
  // A child of the car, so it moves along with it until RepairCarTrigger hides or destroys it.
  crashSmoke = engine().Instantiate(*original, &car->transform());
}

void MenuController::InstantiateNavArrow(GameObject* lookTarget, GameObject* carPosition) {
  GameObject* original = engine().resources().Load(kNavArrowPath);
  if (!original) return;
  // Removed only once the new arrow's original has loaded; if that fails, the old arrow stays in
  // use.
  if (GameObject* old = navArrow.Get()) engine().Destroy(old);
  navArrow = engine().Instantiate(*original);
  if (auto* arrow = navArrow->GetComponent<NavArrow>()) {
    arrow->target = lookTarget ? &lookTarget->transform() : nullptr;
    arrow->carTransform = carPosition ? &carPosition->transform() : nullptr;
  }
}

}  // namespace cw::game
