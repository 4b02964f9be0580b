// The pause menu: pausing and resuming, its two tabs and the distance statistics it stores.
#include "game/car/car_assembly.h"
#include "game/core/profile_store.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/services/service_interfaces.h"
#include "platform/ui/format.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr float kSliderCentre = 0.5f;   // sensitivity sliders store their value less this
constexpr float kGuiSliderBase = 0.6f;  // the GUI-size slider stores its value less this
// A stored multiplier of 0.87 shows as 0 and 1.37 as 1. SetCameraViewDistance holds the inverse,
// slider × 0.5 + 0.87, so the two must change together.
constexpr float kViewDistanceBase = 0.87f;
constexpr float kViewDistanceScale = 2;  // slider = (stored − base) × scale

void SetSlider(const Ref<Slider>& slider, float value) {
  if (Slider* s = slider.Get()) s->SetValue(value);
}
}  // namespace

// Pausing stops the car, its sounds and game time, stores the distances, then fills the pause
// panel from the profile. PlayGame is the way back.
void MenuController::PauseGame() {
  // A second call while paused would ask for another advertisement and repeat all the steps below.
  if (paused) return;
  Engine& e = engine();
  if (AdsService* ads = e.services().ads; ads && ads->IsInterstitialReady()) ads->ShowInterstitial();

  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(false);
  paused = true;
  EnableCarSounds(false);
  SetShown(gamePlayUI, false);
  SetShown(pauseUI, true);
  OpenPauseGeneral();
  e.time().timeScale = 0;

  SaveCurrentValues();
  SetShown(eventTriggerParent, false);
  SetShown(topBar, true);
  UpdateTopBar();

  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  SetSlider(audioVolumeSlider, profile.GetForPlayer(player, keys::AudioVolume));
  SetSlider(cameraViewDistanceSlider,
            (profile.GetForPlayer(player, keys::CarViewDistanceMultiplier) - kViewDistanceBase) * kViewDistanceScale);
  SetSlider(tiltSensitivitySlider, profile.GetForPlayer(player, keys::TiltSensitivity) + kSliderCentre);
  WritePauseLabels();
  if (AudioSource* music = musicSource.Get()) music->mute = true;
}

// Distances are kept in kilometres and converted only here for display; ApplyUnit calls this again
// so the labels follow a change of unit.
void MenuController::WritePauseLabels() {
  const std::string& unit = M::currentDistanceUnit;
  if (Label* l = drivenDistanceLabel.Get()) l->text = FormatNumber(driveKM * mileMultiplier, "f2") + " " + unit;
  if (Label* l = driftDistanceLabel.Get()) l->text = FormatNumber(driftKM * mileMultiplier, "f2") + " " + unit;
  if (Label* l = jumpDistanceLabel.Get()) l->text = FormatNumber(jumpKM * mileMultiplier, "n2");
}

void MenuController::PlayGame() {
  if (VehicleController* car = vehicleController.Get()) car->SetEnabled(true);
  // A freeze still waiting for its next frame would switch the gameplay camera off after play has
  // resumed. Clearing the handle marks that no freeze is running.
  if (!freezeFrameCo.IsNull()) {
    StopRoutine(freezeFrameCo);
    freezeFrameCo = {};
  }
  SetShown(topBar, false);
  engine().time().timeScale = 1;
  SetShown(pauseUI, false);
  SetShown(gamePlayUI, true);
  EnableCarSounds(true);
  UpdateDriveKM();
  ResetCarInputs();
  // SetCameraViewDistance only stores the slider's value, so a change made during the pause takes
  // effect from here.
  ApplyChaseCameraDistance();
  DisableBlur();
  paused = false;
  SetShown(M::carObject, true);
  UseTPSCamera();
  if (AudioSource* music = musicSource.Get()) music->mute = false;
}

void MenuController::OpenPauseGeneral() {
  SetShown(pauseSettings, false);
  SetShown(pauseGeneral, true);
}

// The sliders are refilled from the profile each time the tab opens, adding back the offset their
// setters take off: a stored −0.2 shows at 0.3, and SetArrowSensitivity turns 0.3 into −0.2 again.
void MenuController::OpenPauseSettings() {
  SetShown(pauseGeneral, false);
  SetShown(pauseSettings, true);
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  SetSlider(arrowSensitivitySlider, profile.GetForPlayer(player, keys::ArrowSensitivity) + kSliderCentre);
  SetSlider(steeringWheelSensitivitySlider,
            profile.GetForPlayer(player, keys::SteeringWheelSensitivity) + kSliderCentre);
  SetSlider(tiltSensitivitySlider, profile.GetForPlayer(player, keys::TiltSensitivity) + kSliderCentre);
  SetSlider(guiSizeSlider, profile.GetForPlayer(player, keys::GuiSizeMultiplier) + kGuiSliderBase);
}

// Writes the starting total plus this drive's distance, not an addition to the stored value, so
// saving repeatedly counts nothing twice: from 100, saves at 3 and 5 km store 103 and 105. This
// holds only while the started values stay fixed during the drive.
void MenuController::SaveCurrentValues() {
  ProfileStore profile(Store());
  profile.SetForPlayer(M::currentPlayerName, keys::DriveKM, startedDriveKM + driveKM);
  // The player's total is already stored by now; without a car ID only the per-car totals are
  // skipped.
  if (M::currentCarID.empty()) return;
  profile.SetForCar(M::currentCarID, keys::TotalDrive, startedCarDriveKM + driveKM);
  profile.SetForCar(M::currentCarID, keys::TotalDrift, startedDriftKM + driftKM);
  profile.SetForCar(M::currentCarID, keys::TotalJump, startedJumpKM + jumpKM);
}

}  // namespace cw::game
