// Speed cameras: the capture (reward, level points, photo-flash shot), the too-slow panel and
// the quick info of a start the car passes near.
#include <cmath>
#include <string>

#include "game/controls/nos_button.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "game/core/stored_keys.h"
#include "game/driving/event_properties.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "game/driving/speed_camera_keeper.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tween.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr float kSlowestCounted = 30;  // km/h; slower passes show nothing
// Local offset of the chase camera's pivot while the capture photo is up; DisableCapturedSpeed
// puts the pivot back to zero.
constexpr Vec3 kCapturePivot{0, -0.5f, 0.7f};
constexpr std::string_view kCapturedSoundPath = "Audios/SpeedCaptured";

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->text = std::move(text);
}

// Does nothing if the object is gone or carries no tween of that kind, so callers need no check of
// their own.
void Replay(const Ref<GameObject>& object, UiTweenKind kind) {
  if (GameObject* o = object.Get())
    if (UiTween* t = UiTween::Find(*o, kind)) t->Restart();
}

// Whole km/h (or mph) as the camera's labels write them.
std::string Speed(float value) { return FormatNumber(value, "#"); }
}  // namespace

// One pass ends in one of three ways. At or above requiredSpeed it is a capture, which pays out
// and freezes the game until DisableCapturedSpeed. From kSlowestCounted up to requiredSpeed it
// shows the too-slow panel while play goes on. Below both, nothing is shown.
void MenuController::SpeedCamera() {
  EventProperties* camera = eventProperties.Get();
  VehicleController* car = vehicleController.Get();
  // Not during a challenge, nor over the photo of the last capture.
  if (!camera || !car || eventRunning || (challengeUi.capturePanel && challengeUi.capturePanel->activeSelf())) return;
  // Kept in km/h like requiredSpeed, so the comparison needs no conversion; mileMultiplier is
  // applied just to the numbers written on the labels.
  currentSpeed = car->Speed();
  if (currentSpeed >= requiredSpeed) {
    Engine& e = engine();
    UseTPSCamera();
    ChaseCamera* chase = M::chaseCamera.Get();
    if (chase) chase->StopShake();
    // Stops game time behind the photo. DisableCapturedSpeed must run afterwards, as it sets the
    // scale back to 1.
    e.time().timeScale = 0;
    // The camera's values, as SaveEvent pays a running challenge's.
    RunningEvent& r = runningEvent;
    // Cleared first so that no field of an earlier challenge is left over when SaveEvent runs; the
    // four fields below must be filled before that call.
    r = RunningEvent{};
    r.eventType = camera->eventType;
    r.eventNo = camera->eventNo;
    r.winCash = camera->winCash;
    r.cupReward = camera->cupReward;
    SaveEvent();
    // A tenth of the cash plus ten points per cup: 500 cash and 3 cups give 50 + 30 = 80 points.
    M::AddLevelPoints(e, static_cast<float>(camera->winCash / 10 + camera->cupReward * 10));
    // Loaded on the first pass that needs it and then kept. If the asset does not exist the clip
    // stays null and the pass is silent.
    if (!speedCapturedClip_ && e.resources().Exists(kCapturedSoundPath))
      speedCapturedClip_ = e.resources().LoadAsset<AudioClip>(kCapturedSoundPath);
    if (AudioSource* s = clickSource.Get(); s && speedCapturedClip_) s->PlayOneShot(speedCapturedClip_);
    CheckForNextLeague();
    ChallengeWidgets& w = challengeUi;
    // While this panel is active the check at the top turns further passes away, so one capture
    // cannot be paid twice under its own photo.
    SetShown(w.capturePanel, true);
    Replay(w.capturePanel, UiTweenKind::Alpha);
    SetText(w.captureCashLabel, FormatNumber(camera->winCash, "n0"));
    // Rounded up here but down on the too-slow panel, so a near miss never reads as a success:
    // with a multiplier of 1 and 100 required, 99.6 shows as 99.
    SetText(w.captureSpeedLabel, Speed(std::ceil(currentSpeed * mileMultiplier)));
    SetShown(w.flash, true);
    Replay(w.flash, UiTweenKind::Alpha);
    EnableCarSounds(false);
    SetShown(gamePlayUI, false);
    // The shot: from the camera's icon, looking back at the car.
    if (chase) {
      const Vec3 euler = speedCameraRot.EulerAngles();
      // Half a turn from the icon's yaw, with pitch and roll kept: a yaw of 30 becomes -150.
      chase->transform().SetRotation(Quat::Euler(euler.x, euler.y - 180, euler.z));
      if (Transform* pivot = chase->pivot.Get()) pivot->SetLocalPosition(kCapturePivot);
    }
    ResetCarInputs();
    ProfileStore profile(Store());
    profile.SetForPlayer(M::currentPlayerName, keys::TotalWin,
                         profile.GetForPlayer(M::currentPlayerName, keys::TotalWin) + 1);
    // Comes after the last read of `camera`; keep any new use of its values above this call.
    RemoveStart(camera);
    UpdateTopBar();
    return;
  }
  // Tested after the capture, so a camera requiring less than this limit can still be passed
  // successfully.
  if (currentSpeed < kSlowestCounted) return;
  Engine& e = engine();
  if (!speedCapturedClip_ && e.resources().Exists(kCapturedSoundPath))
    speedCapturedClip_ = e.resources().LoadAsset<AudioClip>(kCapturedSoundPath);
  if (AudioSource* s = clickSource.Get(); s && speedCapturedClip_) s->PlayOneShot(speedCapturedClip_);
  ChallengeWidgets& w = challengeUi;
  SetShown(w.tooSlowPanel, true);
  Replay(w.tooSlowPanel, UiTweenKind::Alpha);
  SetText(w.tooSlowRequiredLabel, Speed(std::nearbyint(requiredSpeed * mileMultiplier)));
  SetText(w.tooSlowMeasuredLabel, Speed(std::floor(currentSpeed * mileMultiplier)));
  if (Label* l = w.tooSlowMeasuredLabel.Get()) Replay(&l->gameObject(), UiTweenKind::Scale);
  SetShown(w.flash, true);
  Replay(w.flash, UiTweenKind::Alpha);
  SetText(w.tooSlowPriceLabel, std::to_string(eventLevelNoZero));
}

// Closes a capture: game time, the driving UI, car sounds and the camera pivot are put back from
// the state SpeedCamera left them in.
void MenuController::DisableCapturedSpeed() {
  engine().time().timeScale = 1;
  SetShown(challengeUi.capturePanel, false);
  SetShown(gamePlayUI, true);
  EnableCarSounds(true);
  if (ChaseCamera* chase = M::chaseCamera.Get()) {
    if (Transform* pivot = chase->pivot.Get()) pivot->SetLocalPosition({});
    chase->TPSMaximumFOV = defMaxFOV;
    if (NOSButton::pressed) chase->TPSMinimumFOV = defMinFOV;
    chase->Snap();
  }
  if (currentCameraMode == "Hood")
    UseHoodCamera();
  else if (currentCameraMode == "Inside")
    UseInsideCamera();
}

void MenuController::DisableTooSlow() { SetShown(challengeUi.tooSlowPanel, false); }
void MenuController::DisableFlash() { SetShown(challengeUi.flash, false); }

// Shows the required speed and cash of a speed camera start. The properties may sit on the start
// itself or on a child; a start with another eventName is ignored.
void MenuController::EventInfo(GameObject* start) {
  if (!start) return;
  auto* properties = start->GetComponent<EventProperties>();
  if (!properties) properties = start->GetComponentInChildren<EventProperties>();
  if (!properties || properties->eventName != "SpeedCamera") return;
  float required = 0;
  // Looked up on the object that holds the properties, which may be a child of `start` and not
  // `start` itself.
  if (auto* keeper = properties->gameObject().GetComponent<SpeedCameraKeeper>()) required = keeper->requiredSpeed;
  ChallengeWidgets& w = challengeUi;
  SetText(w.eventInfoName, "SPEED CAMERA");
  const std::string unit = M::currentSpeedUnit.empty() ? "KPH" : M::currentSpeedUnit;
  SetText(w.eventInfoPurpose, Speed(std::ceil(required * M::mileMultiplier)) + " " + unit);
  SetText(w.eventInfoCash, FormatNumber(properties->winCash, "n0"));
  SetShown(w.eventInfoPanel, true);
  Replay(w.eventInfoPanel, UiTweenKind::Alpha);
}

void MenuController::DisableEventInfo() { SetShown(challengeUi.eventInfoPanel, false); }

}  // namespace cw::game
