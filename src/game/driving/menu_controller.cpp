// Creation, first frame and the per-frame HUD; the published fields and the bound operations.
#include "game/driving/menu_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/car/car_assembly.h"
#include "game/car/car_collision.h"
#include "game/car/car_keeper.h"
#include "game/car/mesh_shadow_editor.h"
#include "game/core/key_bindings_menu.h"
#include "game/core/profile_store.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/driving/game_play_manager.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_texture.h"
#include "platform/ui/button.h"
#include "platform/ui/format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/toggle.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_camera_config.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

// Precondition for the callers here: the engine has a store service, since the pointer is
// dereferenced with no null test.
KeyValueStore& MenuController::Store() const { return *engine().services().store; }

// ---- Creation ------------------------------------------------------------------------------------

void MenuController::Awake() {
  // Restores the player's saved settings, takes the starting totals and puts the HUD in a known
  // state. Work that needs the car's controller, body or camera mounts waits for
  // menucontrollerassign on the first frame.
  Engine& e = engine();
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  const bool freeroam = e.activeSceneName() == scenes::kFreeroam;

  // The first controller to wake claims the shared instance; a later one leaves it alone.
  // OnDestroy gives it up under the same rule, and PublishState reads its fields through it.
  if (!_instnace) _instnace = this;
  eventLevel = profile.GetForPlayer(player, keys::CurrentEventLevel);
  // The clamp keeps an out-of-range stored level usable: 5 is applied as 2 and -1 as 0.
  if (freeroam) ApplyGraphicsLevel(std::clamp(M::currentGraphicsLevel(e), 0, 2));

  // Manual needs exactly 1; any other stored value means automatic. The two toggles are set to
  // opposite states, so they can't both start on.
  const bool manual = profile.GetForPlayer(player, keys::CurrentGearShiftingType) == 1;
  if (Toggle* t = automaticToggle.Get()) t->SetIsOn(!manual);
  if (Toggle* t = manualToggle.Get()) t->SetIsOn(manual);

  // These flags describe one run. M::burnedTires is shared state outside this object, so a new
  // controller would otherwise inherit it from the run before.
  driftEventMode = stopScore = finished = false;
  M::burnedTires = false;
  remainingTireTime = M::tireTime;
  remainingDurability = M::durability;
  M::GetCurrentCarValues(e, true);

  ShowControlGroup(profile.GetForPlayer(player, keys::CurrentControllerType));
  // The on-screen controls read the keys and pads from here on (DeviceControls): the platform's
  // own keyboard driving stands aside.
  if (InputSystem* input = e.GetSystem<InputSystem>()) input->touchControlsOwnCar = true;

  scorePopupDisabled = true;
  // The stored total as the run begins. UpdateDriveKM adds to driveKM instead, so this baseline
  // stays as it was.
  startedDriveKM = profile.GetForPlayer(player, keys::DriveKM);
  // Keeps the chase camera's own field-of-view limits as the defaults. They are static, so without
  // a chase camera they hold whatever was there before.
  if (ChaseCamera* chase = M::chaseCamera.Get()) {
    defMinFOV = chase->TPSMinimumFOV;
    defMaxFOV = chase->TPSMaximumFOV;
  }
  // Sets the volume before there is sound: StartMusic assigns the clip and plays it later.
  if (AudioSource* music = musicSource.Get()) music->volume = profile.GetForPlayer(player, keys::AudioVolume);
  generalClick = e.resources().LoadAsset<AudioClip>(kGeneralClickPath);

  // Each shadow editor is used once: it edits its renderers, then the component is destroyed while
  // the object it sits on stays.
  if (GameObject* car = M::carObject.Get())
    for (MeshShadowEditor* editor : car->GetComponentsInChildren<MeshShadowEditor>(true)) {
      editor->EditRenderers();
      e.Destroy(editor);
    }

  headLightsOn = false;
  // eventLevel keeps the raw stored value, while this copy stays within 1 to 10: 0 becomes 1 and
  // 12 becomes 10.
  eventLevelNoZero = std::clamp(eventLevel, 1, 10);
  // Brings the lamp objects, lens flares, button tint and icons into line with the flag, whatever
  // state the scene was saved in.
  DisableHeadLights();

  // The comparison is exact: an empty unit, or any text other than "Mile", passes false.
  if (freeroam) ApplyUnit(profile.GetForPlayer(player, keys::DistanceUnit) == "Mile");

  crashHumanClips = e.resources().LoadAllAssets<AudioClip>(kCrashHumanFolder);
  // A clip that is already assigned wins over the one at the default path.
  if (!smallCrashClip) smallCrashClip = e.resources().LoadAsset<AudioClip>(kSmallCrashPath);

  // The scene opens behind a still picture of its first frame.
  ShowRenderTexture();

  burnedTires = crashedCar = false;
  // Per-car totals are stored under the car's id, so with no car chosen there is no key to read
  // and the fields are left as they are.
  if (!M::currentCarID.empty()) {
    startedCarDriveKM = profile.GetForCar(M::currentCarID, keys::TotalDrive);
    startedDriftKM = profile.GetForCar(M::currentCarID, keys::TotalDrift);
    startedJumpKM = profile.GetForCar(M::currentCarID, keys::TotalJump);
  }
  SetShown(nosParent, M::currentNitroLevel > 0);
  // The top bar is on screen from the start; it shows the balances, not placeholders.
  UpdateTopBar();
  PublishState(e);
}

// Redirects the gameplay camera into a texture and shows that texture on a panel. The camera draws
// there, not to the screen, until menucontrollerassign clears its target. With no camera the
// method changes nothing, not even the panel.
void MenuController::ShowRenderTexture() {
  Camera* camera = M::mainGamePlayCam.Get();
  if (!camera) return;
  gameplayRenderTexture = NewScreenTexture(*camera);
  camera->targetTexture = gameplayRenderTexture;
  if (RawImage* panel = renderTexturePanel.Get()) {
    panel->texture = gameplayRenderTexture;
    panel->gameObject().SetActive(true);
  }
}

// ---- First frame ---------------------------------------------------------------------------------

void MenuController::Start() { menucontrollerassign(); }

// The first-frame half of the set-up, also bound as an operation. Order matters: the vehicle
// controller is looked up before StopCar, and the stock camera height is read before
// ApplyChaseCameraDistance scales it.
void MenuController::menucontrollerassign() {
  Engine& e = engine();
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  const bool hasCar = !M::currentCarID.empty();

  // Best scores are kept per car; with no car both start from 0.
  bestDriftScore = hasCar ? profile.GetForCar(M::currentCarID, keys::BestDrift) : 0.0f;
  bestJumpScore = hasCar ? profile.GetForCar(M::currentCarID, keys::BestJump) : 0.0f;
  // Remembers the headlight's range as found, as the default value; without a light the field is
  // untouched.
  if (Light* head = M::headLight.Get()) defaultRange = head->range;

  if (Camera* camera = M::mainGamePlayCam.Get()) {
    gameplayRenderTexture = NewScreenTexture(*camera);
    // A null target sends the camera back to the screen. DisableRenderTexture is due 0.1 seconds
    // later, found by the name it is bound under in BindOperations.
    camera->targetTexture = nullptr;
  }
  Invoke("DisableRenderTexture", 0.1f);

  CarAssembly::SetBrakeMaterial(M::brakeLightsOnDefaultEmmision);

  // The collision component gets a pointer back to this controller, so it must not use it once the
  // controller is destroyed.
  if (CarCollision* collision = M::carCollision.Get()) collision->menuController = this;
  // From here StopCar, KeepCarSamePlace and UpdateHud work through this reference; each does
  // nothing while it is empty.
  vehicleController = M::vehicleController;
  VehicleController* car = vehicleController.Get();
  if (car) car->handbrakeInput = 0;

  if (GameObject* carObject = M::carObject.Get())
    lastCarPosition = currentCarPosition = carObject->transform().position();
  // Cancelling first means that running this operation again leaves one sampling timer. Two timers
  // would do the same work twice as often.
  CancelInvoke("UpdateDriveKM");
  InvokeRepeating("UpdateDriveKM", 0, kDriveKMPeriod);

  const float viewDistance = profile.GetForPlayer(player, keys::CarViewDistanceMultiplier);
  VehicleCameraConfig* config = M::carObject ? M::carObject->GetComponent<VehicleCameraConfig>() : nullptr;
  if (config) config->distance *= viewDistance;

  // Stops the car now and once more on the next frame, which removes speed gained in between, for
  // example while the body settles.
  StopCar();
  StartRoutine(KeepCarSamePlace());

  // The extra tank segments appear by capacity: a tank of 200 shows segment 1 but not segment 2,
  // and 250 shows both. Segment 0 is not touched here.
  SetShown(nosSegments[1], M::maxNosTank >= 150);
  SetShown(nosSegments[2], M::maxNosTank >= 250);

  // The same rule as the toggles in Awake: 1 is manual and anything else is automatic.
  if (M::currentGearShiftingType(e) == 1)
    EnableManualShifting();
  else
    EnableAutomaticShifting();

  ApplySensitivities();

  // Either mount may be missing and is then skipped. Both are switched off here because the run
  // opens in the chase view, which UseTPSCamera selects below.
  if (CarKeeper* keeper = M::carKeeper.Get())
    for (const Ref<Transform>& mount : {keeper->hoodCameraTransform, keeper->insideCameraTransform})
      if (Transform* t = mount.Get()) {
        // Turning automatic configuration off keeps the joint's connected anchor at its set value
        // instead of having it worked out again.
        if (auto* joint = t->gameObject().GetComponent<ConfigurableJoint>())
          joint->autoConfigureConnectedAnchor = false;
        t->gameObject().SetActive(false);
      }

  SetGuiSizes();
  // The unscaled height that ApplyChaseCameraDistance multiplies. Keeping it apart means repeated
  // slider changes start from the stock value and don't build on each other.
  if (config) stockTpsHeight = config->height;
  UseTPSCamera();
  ShowAssistIcons();
  ApplyChaseCameraDistance();

  if (Camera* camera = M::mainGamePlayCam.Get()) constantBlurEffect = camera->gameObject().GetComponent<BlurEffect>();
  if (car) car->speedUnitMultiplier = M::mileMultiplier;
  ResetCarInputs();
  StartRoutine(StartMusic());
}

// Clears both linear and angular velocity, so the car neither slides nor spins on. Its position
// and driver inputs are left alone, and without a car or a body nothing happens.
void MenuController::StopCar() {
  VehicleController* car = vehicleController.Get();
  if (Rigidbody* body = car ? car->Body() : nullptr) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

// Waits a frame before the second stop. StopCar looks the car up again at that point, so a car
// removed meanwhile is simply skipped.
Routine MenuController::KeepCarSamePlace() {
  co_await NextFrame{};
  StopCar();
}

// The source is looked up after the wait, not before it, so one that vanished in that time is not
// used.
Routine MenuController::StartMusic() {
  co_await Seconds{0.1f};
  if (AudioSource* music = musicSource.Get()) {
    music->clip = musicClip;
    music->loop = true;
    // With no clip the source is still set to loop but is not started.
    if (musicClip) music->Play();
  }
}

void MenuController::ApplyChaseCameraDistance() {
  const float m = ProfileStore(Store()).GetForPlayer(M::currentPlayerName, keys::CarViewDistanceMultiplier);
  if (ChaseCamera* chase = M::chaseCamera.Get()) {
    chase->distance = M::stockCarViewDistance() * ((m - 0.87f) * 1.5f + 1);
    chase->height = stockTpsHeight * ((m - 0.9f) * 0.3f + 1);
  }
}

// ---- Each frame ----------------------------------------------------------------------------------

void MenuController::Update() {
  // Keys are read before the pause test, or Esc could not resume a paused drive. A pause that
  // begins here also holds back the HUD and scoring in this same frame.
  ReadDeviceKeys();
  if (paused) return;  // nothing moves: the HUD keeps its last values
  UpdateHud();
  UpdateScoring();
}

// Works in order of priority: lost window focus, then Esc, then the view change. A missing
// gamePlayUI counts as the driving view being on screen, so pausing still works without it.
void MenuController::ReadDeviceKeys() {
  // Esc (a gamepad's Start arrives as Esc) and the change-view action.
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  // A window left for another program pauses the drive, as Esc would.
  if (!input->windowFocused && !paused)
    if (GameObject* ui = gamePlayUI.Get(); !ui || ui->activeInHierarchy()) PauseGame();
  if (input->GetKeyDown("escape")) {
    // An open key-bindings menu gets Esc first. When it takes the key, this frame neither pauses
    // nor resumes, and the view change is skipped too.
    if (KeyBindingsMenu* keys = KeyBindingsMenu::_instance.Get(); keys && keys->TakeEscape()) return;
    if (paused)
      PlayGame();
    else if (GameObject* ui = gamePlayUI.Get(); !ui || ui->activeInHierarchy())
      PauseGame();  // only from the driving view, not over another panel
  }
  // Tested after Esc, so a frame that has just paused does not also switch the camera.
  if (!paused && input->actions().Down(*input, driving_actions::kChangeView)) ChangeCamera();
}

// Without a vehicle controller the labels, bars and needle keep their last values.
void MenuController::UpdateHud() {
  VehicleController* car = vehicleController.Get();
  if (!car) return;
  // Labels are rewritten only when what they show changes, so a frame formats no text.
  const int speed = static_cast<int>(RoundHalfEven(car->Speed() * mileMultiplier));
  // Speeds of 87.3 and 87.4 both round to 87, so the text is left alone between them. The
  // remembered value moves only along with the label, so a label that turns up later still gets
  // its text.
  if (Label* l = speedLabel.Get(); l && speed != shownSpeed_) {
    shownSpeed_ = speed;
    l->text = FormatNumber(speed, "f0");
  }
  // Gears count from 0 inside the car and from 1 on the HUD: index 2 shows as 3. Any direction
  // other than 1 gives the reverse marker, which is drawn as R.
  const int gear = car->Direction() == 1 ? car->CurrentGear() + 1 : kReverseGearShown;
  if (Label* l = gearLabel.Get(); l && gear != shownGear_) {
    shownGear_ = gear;
    l->text = gear == kReverseGearShown ? std::string("R") : std::to_string(gear);
  }
  // One bar stands for 100 units of nitro. With 250 left, a is 2.5 and bars 0, 1 and 2 receive
  // 2.5, 1.5 and 0.5: the first two full, the third half full. The values are not limited to 0..1
  // here.
  const float a = car->nitroAmount / 100.0f;
  for (size_t k = 0; k < nosBars.size(); ++k)
    if (Image* bar = nosBars[k].Get()) bar->SetFillAmount(a - static_cast<float>(k));
  // range is the engine speed per degree of needle travel, and the zero test avoids a division by
  // zero. At 6000 rpm and a range of 30 the needle stands at -200 degrees; the x and y angles are
  // kept.
  if (Transform* needle = revNeedle.Get(); needle && range != 0) {
    Vec3 angles = needle->localEulerAngles();
    angles.z = -car->EngineRPM() / range;
    needle->SetLocalEulerAngles(angles);
  }
}

// Adds the straight line between two timed samples, so a bend counts as its chord. Moving 25 units
// adds 0.025 to driveKM. Without a car the last position stays, and the next sample measures from
// there.
void MenuController::UpdateDriveKM() {
  GameObject* car = M::carObject.Get();
  if (!car) return;
  currentCarPosition = car->transform().position();
  driveKM += Distance(lastCarPosition, currentCarPosition) / 1000.0f;
  lastCarPosition = currentCarPosition;
}

// Reads the balances from the store on each call and keeps no copy, so it has to be called again
// after a balance changes for the bar to show it.
void MenuController::UpdateTopBar() {
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  // A balance below zero (an edited profile) is shown as 0, as it is spent.
  if (Label* l = cashLabel.Get()) l->text = FormatNumber(std::max(0, profile.GetForPlayer(player, keys::Cash)), "n0");
  if (Label* l = diamondLabel.Get())
    l->text = FormatNumber(std::max(0, profile.GetForPlayer(player, keys::Diamond)), "n0");
}

// Skips empty entries, so a button that has been removed from the scene does no harm in the list.
void MenuController::SetActiveAllButtons(bool enabled) {
  for (const Ref<Button>& button : allGamePlayButtons)
    if (Button* b = button.Get()) b->SetEnabled(enabled);
}

// ---- Headlights ----------------------------------------------------------------------------------

void MenuController::HeadLightsButton() {
  if (headLightsOn)
    DisableHeadLights();
  else
    EnableHeadLights();
}

// The flag, lamps, flares, tint and icons change together here and in DisableHeadLights; change
// one method and the other needs the same care.
void MenuController::EnableHeadLights() {
  headLightsOn = true;
  SetShown(M::headLightsParent, true);
  if (Image* i = headLightsButtonImage.Get()) i->color = Color::White();
  // Flares belong to the chase view alone. The mode is checked just at this moment, so a later
  // camera change has to set them itself.
  SetShown(M::headLensFlares, currentCameraMode == kTpsMode);
  SetShown(headLightsOnIcon, true);
  SetShown(headLightsOffIcon, false);
}

// The reverse of EnableHeadLights, except that the flares go off in whichever camera mode is
// active. Calling it with the lights already off is harmless, and Awake relies on that.
void MenuController::DisableHeadLights() {
  headLightsOn = false;
  SetShown(M::headLightsParent, false);
  SetShown(M::headLensFlares, false);
  if (Image* i = headLightsButtonImage.Get()) i->color = {0.5f, 0.5f, 0.5f, 1};
  SetShown(headLightsOnIcon, false);
  SetShown(headLightsOffIcon, true);
}

void MenuController::OnDestroy() {
  // Only the controller that holds the shared instance clears it, so destroying a second one does
  // not take the first one's place away.
  if (_instnace.Get() == this) _instnace = nullptr;
  // Undoes the claim made in Awake, handing the car back to the platform's own keyboard driving.
  if (InputSystem* input = engine().GetSystem<InputSystem>()) input->touchControlsOwnCar = false;
}

// ---- Scripted runs -------------------------------------------------------------------------------

namespace {
// As the car's published position: "x, y, z" with two decimals.
std::string FormatVec(Vec3 v) {
  // For example (1.234, 0, -5) becomes "1.23, 0.00, -5.00".
  return FormatNumber(v.x, "f2") + ", " + FormatNumber(v.y, "f2") + ", " + FormatNumber(v.z, "f2");
}
}  // namespace

// Gives the inspector a named reader for each field instead of a value. The lambdas capture
// nothing and receive the controller as an argument, so none of them is tied to one particular
// instance.
void MenuController::PublishState(Engine& engine) {
  Inspector& inspector = engine.inspector();
  const InstanceFields publish(inspector, "MenuController", _instnace);
  using C = const MenuController&;
  publish("mileMultiplier", [](C m) { return m.mileMultiplier; });
  publish("driveKM", [](C m) { return m.driveKM; });
  publish("startedDriveKM", [](C m) { return m.startedDriveKM; });
  publish("startedCarDriveKM", [](C m) { return m.startedCarDriveKM; });
  publish("startedDriftKM", [](C m) { return m.startedDriftKM; });
  publish("startedJumpKM", [](C m) { return m.startedJumpKM; });
  publish("driftKM", [](C m) { return m.driftKM; });
  publish("jumpKM", [](C m) { return m.jumpKM; });
  publish("paused", [](C m) { return m.paused; });
  publish("marketOpen", [](C m) { return m.marketOpen; });
  publish("eventMenu", [](C m) { return m.eventMenu; });
  publish("map", [](C m) { return m.map; });
  publish("resultReward", [](C m) { return m.resultReward; });
  publish("doubleCashPaid", [](C m) { return m.doubleCashPaid; });
  publish("eventLevel", [](C m) { return m.eventLevel; });
  publish("eventLevelNoZero", [](C m) { return m.eventLevelNoZero; });
  publish("stockTpsHeight", [](C m) { return m.stockTpsHeight; });
  publish("defaultRange", [](C m) { return m.defaultRange; });
  publish("defaultCameraFar", [](C m) { return m.defaultCameraFar; });
  publish("range", [](C m) { return m.range; });
  publish("sceneName", [](C m) { return m.sceneName; });
  publish("remainingTireTime", [](C m) { return m.remainingTireTime; });
  publish("remainingDurability", [](C m) { return m.remainingDurability; });
  publish("scorePopupDisabled", [](C m) { return m.scorePopupDisabled; });
  publish("resetingCar", [](C m) { return m.resetingCar; });
  publish("restartingCar", [](C m) { return m.restartingCar; });
  publish("headLightsOn", [](C m) { return m.headLightsOn; });
  publish("driftEventMode", [](C m) { return m.driftEventMode; });
  publish("stopScore", [](C m) { return m.stopScore; });
  publish("finished", [](C m) { return m.finished; });
  publish("burnedTires", [](C m) { return m.burnedTires; });
  publish("crashedCar", [](C m) { return m.crashedCar; });
  publish("bestDriftScore", [](C m) { return m.bestDriftScore; });
  publish("bestJumpScore", [](C m) { return m.bestJumpScore; });
  publish("currentCameraMode", [](C m) { return m.currentCameraMode; });
  // Publishes how many clips were loaded, not the clips themselves.
  publish("crashHumanClips", [](C m) { return static_cast<int>(m.crashHumanClips.size()); });
  // Handles and references are published as plain true or false: here, whether a freeze-frame
  // routine is held.
  publish("freezeFrameCo", [](C m) { return !m.freezeFrameCo.IsNull(); });
  publish("gameplayRenderTexture", [](C m) { return static_cast<bool>(m.gameplayRenderTexture); });
  publish("lastCarPosition", [](C m) { return FormatVec(m.lastCarPosition); });
  publish("currentCarPosition", [](C m) { return FormatVec(m.currentCarPosition); });
  publish("closestDistance", [](C m) { return m.closestDistance; });
  publish("driftMultiplier", [](C m) { return m.driftMultiplier; });
  publish("eventLevelTopBar", [](C m) { return m.eventLevelTopBar; });
  publish("currentCameraModeNumber", [](C m) { return m.currentCameraModeNumber; });
  publish("gpm", [](C m) { return static_cast<bool>(m.gpm); });
  publish("vehicleController", [](C m) { return static_cast<bool>(m.vehicleController); });
  publish("generalClick", [](C m) { return static_cast<bool>(m.generalClick); });
  publish("scoreToShow", [](C m) { return m.scoreToShow; });
  publish("scoreType", [](C m) { return m.scoreType; });
  publish("jumpActivated", [](C m) { return m.jumpActivated; });
  publish("driftActivated", [](C m) { return m.driftActivated; });
  publish("totalJumpScore", [](C m) { return m.totalJumpScore; });
  publish("cashBonusActive", [](C m) { return m.cashBonusActive; });
  publish("bonusStartedScore", [](C m) { return m.bonusStartedScore; });
  publish("bonusCashTemp", [](C m) { return m.bonusCashTemp; });
  publish("collidedDrifting", [](C m) { return m.collidedDrifting; });
  publish("currentDriftPoints", [](C m) { return m.currentDriftPoints; });
  publish("extraNos", [](C m) { return m.extraNos; });
  publish("nosDif", [](C m) { return m.nosDif; });
  // The label may be missing, in which case the published text is empty.
  publish("scoreTypeText", [](C m) { return m.scoreTypeLabel ? m.scoreTypeLabel->text : std::string(); });
  publish("requiredSpeed", [](C m) { return m.requiredSpeed; });
  publish("currentReward", [](C m) { return m.currentReward; });
  publish("jumpedPoint", [](C m) { return FormatVec(m.jumpedPoint); });
  publish("prevDriftPoint", [](C m) { return FormatVec(m.prevDriftPoint); });
  // The two field-of-view defaults are static, so their readers ignore the controller they are
  // given.
  publish("defMinFOV", [](C) { return defMinFOV; });
  publish("defMaxFOV", [](C) { return defMaxFOV; });
  // Collision, challenge and control values are published by their own functions, so that one call
  // from Awake covers them as well.
  CarCollision::PublishState(engine);
  PublishChallengeState(engine);
  PublishControls(engine);
}

// Maps text names to methods. Timed calls in this class and the enter and exit names on trigger
// volumes use such text, so a method can be renamed freely in C++, but changing a string here
// means changing each place that uses it.
void MenuController::BindOperations(OperationBinder<MenuController>& b) {
  using C = MenuController;
  b.Add("menucontrollerassign", &C::menucontrollerassign);
  b.Add("UpdateTopBar", &C::UpdateTopBar);
  // menucontrollerassign cancels and repeats the distance sampling by this name.
  b.Add("UpdateDriveKM", &C::UpdateDriveKM);
  b.Add("HeadLightsButton", &C::HeadLightsButton);
  b.Add("SetActiveAllButtons", &C::SetActiveAllButtons);
  b.Add("PauseGame", &C::PauseGame);
  b.Add("PlayGame", &C::PlayGame);
  b.Add("OpenPauseGeneral", &C::OpenPauseGeneral);
  b.Add("OpenPauseSettings", &C::OpenPauseSettings);
  b.Add("SaveCurrentValues", &C::SaveCurrentValues);
  b.Add("SetAudioVolume", &C::SetAudioVolume);
  b.Add("SetCameraViewDistance", &C::SetCameraViewDistance);
  b.Add("SetArrowSensitivity", &C::SetArrowSensitivity);
  b.Add("SetSteeringWheelSensitivity", &C::SetSteeringWheelSensitivity);
  b.Add("SetTiltSensitivity", &C::SetTiltSensitivity);
  b.Add("SetGuiSizeValue", &C::SetGuiSizeValue);
  b.Add("SetGuiSizes", &C::SetGuiSizes);
  b.Add("LowGraphics", &C::LowGraphics);
  b.Add("MediumGraphics", &C::MediumGraphics);
  b.Add("HighGraphics", &C::HighGraphics);
  b.Add("UseKM", &C::UseKM);
  b.Add("UseMile", &C::UseMile);
  b.Add("ResetCarInputs", &C::ResetCarInputs);
  b.Add("ResetCar", &C::ResetCar);
  b.Add("RepairCar", &C::RepairCar);
  b.Add("EnableCarSounds", &C::EnableCarSounds);
  b.Add("StopCarForVisual", &C::StopCarForVisual);
  b.Add("EnableCity", &C::EnableCity);
  b.Add("RestartGameButton", &C::RestartGameButton);
  b.Add("RestartFull", &C::RestartFull);
  b.Add("BackToGarageButton", &C::BackToGarageButton);
  b.Add("backtogarage", &C::backtogarage);
  // The bound name differs from the method: callers ask for FreezeFrame and reach
  // StartFreezeFrame.
  b.Add("FreezeFrame", &C::StartFreezeFrame);
  b.Add("DisableBlur", &C::DisableBlur);
  b.Add("OpenMessage", &C::OpenMessage);
  b.Add("DisableMessage", &C::DisableMessage);
  b.Add("ShowInGameAD", &C::ShowInGameAD);
  b.Add("DestroyFader", &C::DestroyFader);
  b.Add("DisableFaderPanel", &C::DisableFaderPanel);
  // The name the delayed call in menucontrollerassign relies on to end the opening still picture.
  b.Add("DisableRenderTexture", &C::DisableRenderTexture);
  b.Add("DisableFreeModeParent", &C::DisableFreeModeParent);
  b.Add("CloseMarket", &C::CloseMarket);
  b.Add("EnableManualShifting", &C::EnableManualShifting);
  b.Add("EnableAutomaticShifting", &C::EnableAutomaticShifting);
  b.Add("UseTPSCamera", &C::UseTPSCamera);
  b.Add("ChangeCamera", &C::ChangeCamera);
  b.Add("UseHoodCamera", &C::UseHoodCamera);
  b.Add("UseInsideCamera", &C::UseInsideCamera);
  b.Add("GearUp", &C::GearUp);
  b.Add("GearDown", &C::GearDown);
  b.Add("RewardedVideoRequest", &C::RewardedVideoRequest);
  b.Add("JumpedScore", &C::JumpedScore);
  b.Add("DriftingScore", &C::DriftingScore);
  b.Add("StartedScore", &C::StartedScore);
  b.Add("FinishedJumpScore", &C::FinishedJumpScore);
  b.Add("FinishedScore", &C::FinishedScore);
  b.Add("ExtraNos", &C::ExtraNos);
  b.Add("CashBonusArea", &C::CashBonusArea);
  b.Add("CashBonusAreaEnter", &C::CashBonusAreaEnter);
  b.Add("CashBonusAreaExit", &C::CashBonusAreaExit);
  b.Add("CollidedCar", &C::CollidedCar);
  b.Add("DoubleDrift", &C::DoubleDrift);
  b.Add("DoubleScoreTrigger", &C::DoubleScoreTrigger);
  b.Add("GeneralCash", &C::GeneralCash);
  b.Add("DisableScorePopup", &C::DisableScorePopup);
  b.Add("DisableBestScore", &C::DisableBestScore);
  b.Add("DisableExtraNosLabel", &C::DisableExtraNosLabel);
  b.Add("DisableGeneralCash", &C::DisableGeneralCash);
  b.Add("DisableGeneralScore", &C::DisableGeneralScore);
  b.Add("DisableEffects", &C::DisableEffects);
  b.Add("DiamondCollect", &C::DiamondCollect);
  b.Add("GeneralItem", &C::GeneralItem);
  b.Add("MapCollected", &C::MapCollected);
  b.Add("DisableMapPanel", &C::DisableMapPanel);
  b.Add("DisableDiamondPanel", &C::DisableDiamondPanel);
  b.Add("RestartZone", &C::RestartZone);
  b.Add("EnterNoGravityZone", &C::EnterNoGravityZone);
  b.Add("ExitNoGravityZone", &C::ExitNoGravityZone);
  b.Add("DisableGravityEffect", &C::DisableGravityEffect);
  b.Add("ShopTrigger", &C::ShopTrigger);
  b.Add("LockedMapInfo", &C::LockedMapInfo);
  b.Add("DisableLockedMap", &C::DisableLockedMap);
  b.Add("AudioReverbZoneEnter", &C::AudioReverbZoneEnter);
  b.Add("AudioReverbZoneExit", &C::AudioReverbZoneExit);
  b.Add("RepairCarTrigger", &C::RepairCarTrigger);
  b.Add("BurnedTires", &C::BurnedTires);
  b.Add("TireTrigger", &C::TireTrigger);
  b.Add("CrashedCar", &C::CrashedCar);
  b.Add("CrashedCarFinished", &C::CrashedCarFinished);
  b.Add("InstantiateNavArrow", &C::InstantiateNavArrow);
  b.Add("OpenMarket", &C::OpenMarket);
  b.Add("CloseMarketAsk", &C::CloseMarketAsk);
  b.Add("RewardeVideo", &C::RewardeVideo);
  b.Add("DoubleCashAD", &C::DoubleCashAD);
  // Challenge operations go into the same binder from their own function, so their names share one
  // set with the ones listed here.
  BindChallengeOperations(b);
  b.Add("AbsButton", &C::AbsButton);
  b.Add("EspButton", &C::EspButton);
  b.Add("DriftGripButton", &C::DriftGripButton);
  b.Add("ManualShiftingButton", &C::ManualShiftingButton);
  b.Add("AutomaticShiftingButton", &C::AutomaticShiftingButton);
  b.Add("ActivateArrowsController", &C::ActivateArrowsController);
  b.Add("ActivateSteeringController", &C::ActivateSteeringController);
  b.Add("ActivateTiltController", &C::ActivateTiltController);
  b.Add("UseCinematicCamera", &C::UseCinematicCamera);
  // Another name that differs from its method, which carries a Start prefix.
  b.Add("ChangeCinematicCameraPosition", &C::StartChangeCinematicCameraPosition);
  b.Add("DisableCinematicFade", &C::DisableCinematicFade);
}

}  // namespace cw::game
