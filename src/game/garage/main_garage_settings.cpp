// The settings overlay: graphics, units, controls, gears, sliders and the storage permission.
#include "game/controls/accelerometer_input_setter.h"
#include "game/core/key_bindings_menu.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/garage/ask_permission_button.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/ambient_occlusion_effect.h"
#include "platform/render/render_system.h"
#include "platform/services/display_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
using M = TheManager;

// Miles per kilometre: ApplyUnit puts it in mileMultiplier, so a reading of 100 km comes out as
// about 62.1 miles.
constexpr float kMileMultiplier = 0.621371f;
constexpr Color kPressedGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// The garage's view-distance slider: stored = slider × 0.25 + 0.9.
constexpr float kViewDistanceScale = 0.25f;
constexpr float kViewDistanceBase = 0.9f;
// OpenSettings adds this back when it fills the slider, so a stored 0 stands at 0.5 and a slider
// at 0.75 is stored as 0.25.
constexpr float kSliderCentre = 0.5f;  // the tilt slider stores its value less this
// Sensitivity is the stored value × 1.5 + 0.8. A slider at 0.5 stores 0 and gives 0.8; a slider at
// 1 stores 0.5 and gives 1.55.
constexpr float kTiltGain = 1.5f;
constexpr float kTiltBase = 0.8f;

// An image that is not wired is skipped, so the callers can colour their buttons without checking
// each reference.
void SetImageColor(const Ref<Image>& image, Color color) {
  if (Image* i = image.Get()) i->color = color;
}

}  // namespace

// Fills the overlay from the current player's profile before marking the settings menu as the open
// one. Volume, view distance, tilt and gear type are read afresh on each call, using the inverse
// of the formulas the slider setters store with.
void MainGarageManager::OpenSettings() {
  // The car list's visibility is remembered only on the way in. The next step hides the list, so a
  // second call with the overlay already open would otherwise record it as closed.
  if (currentAltMenu != garage_states::kSettingsMenu) {
    GameObject* carList = carsMenuParent.Get();
    carListUnderSettings_ = carList && carList->activeSelf();
  }
  SetShown(carsMenuParent, false);
  SetShown(settingsParent, true);
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  // Setting a slider from code sends no change, so opening the overlay writes nothing.
  if (Slider* s = audioVolumeSlider.Get()) s->SetValue(profile.GetForPlayer(player, keys::AudioVolume));
  // Undoes the stored formula: a stored 1.0 gives (1.0 − 0.9) / 0.25, which puts the slider at
  // 0.4.
  if (Slider* s = cameraViewDistanceSlider.Get())
    s->SetValue((profile.GetForPlayer(player, keys::CarViewDistanceMultiplier) - kViewDistanceBase) /
                kViewDistanceScale);
  if (Slider* s = tiltSensitivitySlider.Get())
    s->SetValue(profile.GetForPlayer(player, keys::TiltSensitivity) + kSliderCentre);
  // Only a stored 1 means manual; any other value lights the automatic button.
  const bool manual = profile.GetForPlayer(player, keys::CurrentGearShiftingType) == 1;
  SetImageColor(autobutton, manual ? kWhite : kPressedGreen);
  SetImageColor(manualbutton, manual ? kPressedGreen : kWhite);
  currentAltMenu = std::string(garage_states::kSettingsMenu);
}

// ---- Graphics -------------------------------------------------------------------------------------

void MainGarageManager::ApplyGraphicsLevel(int level) {
  // The markers compare the level exactly while the quality is clamped, so a level of 5 would show
  // no marker and still select the top quality.
  SetShown(enablelow, level == 0);
  SetShown(enablemidum, level == 1);
  SetShown(enablehigh, level == 2);
  // The renderer's levels start one higher than the stored ones: 0, 1 and 2 become 1, 2 and 3.
  if (RenderSystem* render = RenderSystem::Find(engine())) render->quality.SetLevel(Clamp(level, 0, 2) + 1);
}

// The level is stored before SetGraphicsQuality runs, because that method takes no argument and
// asks TheManager for the current level. The three level buttons keep this same order. The key is
// set without a player name, unlike the unit, control and slider settings.
void MainGarageManager::LowGraphics() {
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 0);
  ApplyGraphicsLevel(0);
  SetGraphicsQuality();
}

void MainGarageManager::MediumGraphics() {
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 1);
  ApplyGraphicsLevel(1);
  SetGraphicsQuality();
}

void MainGarageManager::HighGraphics() {
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 2);
  ApplyGraphicsLevel(2);
  SetGraphicsQuality();
}

// Ambient occlusion is for the high level only.
void MainGarageManager::SetGraphicsQuality() {
  if (AmbientOcclusionEffect* ao = ambientOcclusion.Get()) ao->SetEnabled(M::currentGraphicsLevel(engine()) >= 2);
}

// ---- Distance unit --------------------------------------------------------------------------------

void MainGarageManager::ApplyUnit(bool miles) {
  // Each unit has a pair of objects, selected look first. Exactly one of each pair is shown, and
  // the two pairs are always opposite: with miles on, km[1] and mile[0] are visible.
  SetShown(km[0], !miles);
  SetShown(km[1], miles);
  SetShown(mile[0], miles);
  SetShown(mile[1], !miles);
  // Set together with the unit name and before the label updates at the end, so that the readings
  // and their unit change in one step.
  mileMultiplier = miles ? kMileMultiplier : 1.0f;
  if (Button* b = kmButton.Get()) b->normalColor = miles ? deactiveButtonColor : activeButtonColor;
  if (Button* b = mileButton.Get()) b->normalColor = miles ? activeButtonColor : deactiveButtonColor;
  // The display name differs from the stored one: UseMile stores "Mile", while the labels and this
  // field say "MI".
  M::currentDistanceUnit = miles ? "MI" : "KM";
  // A label with empty text is left empty, so one that is blank at the moment does not gain a lone
  // unit.
  for (const Ref<Label>& label : KMLabels)
    if (Label* l = label.Get(); l && !l->text.empty()) l->text = miles ? "MI" : "KM";
  for (const Ref<Label>& label : KMHLabels)
    if (Label* l = label.Get(); l && !l->text.empty()) l->text = miles ? "MPH" : "KMH";
  UpdateMainLabels();
  UpdateKMLabels();
  FillStatisticsLabels();
}

// Stores the choice for the current player and then applies it. ApplyUnit itself writes nothing to
// the profile, so it can also be used to show a unit that is already stored.
void MainGarageManager::UseKM() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::DistanceUnit, "KM");
  ApplyUnit(false);
}

void MainGarageManager::UseMile() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::DistanceUnit, "Mile");
  ApplyUnit(true);
}

// ---- Controls and gears ---------------------------------------------------------------------------

void MainGarageManager::ApplyControllerType(int type) {
  // Type 0 is arrows, 1 the steering wheel and 2 tilt. At most one marker is shown, and a type
  // outside that range shows none.
  SetShown(enablearrowcontrol, type == 0);
  SetShown(enablesteeringcontrol, type == 1);
  SetShown(enabletiltcontrol, type == 2);
  // The top bar is hidden for tilt alone.
  SetShown(Topbar, type != 2);
  VehicleController::useAccelerometerForSteering = type != 0;
}

// The number stored here is the same one ApplyControllerType switches on; the two must change
// together, as must those in the steering and tilt versions.
void MainGarageManager::ActivateArrowsController() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, 0);
  ApplyControllerType(0);
}

void MainGarageManager::ActivateSteeringController() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, 1);
  ApplyControllerType(1);
}

void MainGarageManager::ActivateTiltController() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, 2);
  ApplyControllerType(2);
}

// Stores 0 for automatic, and ManualShiftingButton stores 1. OpenSettings reads the same key to
// decide which of the two buttons is green.
void MainGarageManager::AutomaticShiftingButton() {
  SetImageColor(autobutton, kPressedGreen);
  SetImageColor(manualbutton, kWhite);
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentGearShiftingType, 0);
}

void MainGarageManager::ManualShiftingButton() {
  SetImageColor(manualbutton, kPressedGreen);
  SetImageColor(autobutton, kWhite);
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentGearShiftingType, 1);
}

// ---- Sliders --------------------------------------------------------------------------------------

void MainGarageManager::ColourSliderTabs(Image* pressed) {
  // A null argument leaves every wired tab white, since unwired tabs are skipped before the
  // comparison.
  for (const Ref<Image>& tab : {viewcamewraButton, audiobutton, tiltbutton})
    if (Image* image = tab.Get()) image->color = image == pressed ? kPressedGreen : kWhite;
}

// Shows one slider and hides the other two. The names come from the caller as text and must match
// exactly, including the case.
void MainGarageManager::Selectslider(std::string slidername) {
  const bool view = slidername == "viewdistance", audio = slidername == "audiobutton",
             tilt = slidername == "tiltbutton";
  // An unknown name returns before anything is touched, so the slider and tab already chosen stay
  // as they are.
  if (!view && !audio && !tilt) return;
  ShowSlider(cameraViewDistanceSlider, view);
  ShowSlider(audioVolumeSlider, audio);
  ShowSlider(tiltSensitivitySlider, tilt);
  ColourSliderTabs(view ? viewcamewraButton.Get() : audio ? audiobutton.Get() : tiltbutton.Get());
}

// The music follows the slider at once, and the value is stored even when there is no music
// source. The volume is kept exactly as the slider gives it, without scaling.
void MainGarageManager::SetAudioVolume() {
  Slider* slider = audioVolumeSlider.Get();
  if (!slider) return;
  if (AudioSource* music = musicAudioSource.Get()) music->volume = slider->value();
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::AudioVolume, slider->value());
}

// Stores the scaled multiplier rather than the slider position: a slider at 0 stores 0.9 and one
// at 1 stores 1.15.
void MainGarageManager::SetCameraViewDistance() {
  Slider* slider = cameraViewDistanceSlider.Get();
  if (!slider) return;
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CarViewDistanceMultiplier,
                                     slider->value() * kViewDistanceScale + kViewDistanceBase);
}

void MainGarageManager::SetTiltSensitivity() {
  Slider* slider = tiltSensitivitySlider.Get();
  if (!slider) return;
  ProfileStore profile(Store());
  // Stored first and then read back, so the live sensitivity is derived from the profile's value
  // and not from the slider directly.
  profile.SetForPlayer(M::currentPlayerName, keys::TiltSensitivity, slider->value() - kSliderCentre);
  AccelerometerInputSetter::sensitivity =
      profile.GetForPlayer(M::currentPlayerName, keys::TiltSensitivity) * kTiltGain + kTiltBase;
}

// ---- Storage permission ---------------------------------------------------------------------------

void MainGarageManager::DelayedAskPermission() { StartRoutine(DelayedAsk()); }

// Waits 0.3 seconds before asking. The button is looked up after the wait, so one that has gone by
// then is skipped.
Routine MainGarageManager::DelayedAsk() {
  co_await Seconds{0.3f};
  if (AskPermissionButton* button = apb.Get()) button->AskPermission(0);
}

void MainGarageManager::PermissionGranted() { StartRoutine(RestartAfterPermission()); }

// Swaps the permission windows for the thanks, brings in the fader 0.2 seconds later and reloads
// the garage scene after another 0.5 seconds, 0.7 seconds in all.
Routine MainGarageManager::RestartAfterPermission() {
  SetShown(thanksForPermissionParent, true);
  SetShown(permissionRequiredWindowParent, false);
  SetShown(permissionDeniedParent, false);
  SetShown(permissionAskParent, false);
  co_await Seconds{0.2f};
  SetShown(restartSceneFirstFader, true);
  co_await Seconds{0.5f};
  engine().scenes().Load(std::string(scenes::kMainGarage));
}

// ---- Display and keys -----------------------------------------------------------------------------

void MainGarageManager::ToggleFullScreen() {
  // Without a display service nothing is switched, but the buttons are still refreshed.
  // ToggleVSync works the same way.
  if (DisplaySettings* d = engine().services().display) d->SetFullScreen(!d->fullScreen());
  RefreshDisplayToggles();
}

void MainGarageManager::ToggleVSync() {
  if (DisplaySettings* d = engine().services().display) d->SetVSync(!d->vSync());
  RefreshDisplayToggles();
}

void MainGarageManager::OpenKeyBindings() {
  if (KeyBindingsMenu* menu = KeyBindingsMenu::_instance.Get()) menu->Open();
}

// The colours come from what the service reports after the change, not from what was asked for.
// With no service both buttons are white.
void MainGarageManager::RefreshDisplayToggles() {
  const DisplaySettings* d = engine().services().display;
  SetImageColor(fullScreenButton, d && d->fullScreen() ? kPressedGreen : kWhite);
  SetImageColor(vSyncButton, d && d->vSync() ? kPressedGreen : kWhite);
}

// The names are the contract with whatever calls these operations, so renaming a method must leave
// its string alone. The Apply helpers, ColourSliderTabs and RefreshDisplayToggles are not bound,
// as the methods above call them directly.
void BindSettingsOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("OpenSettings", &MainGarageManager::OpenSettings);
  b.Add("LowGraphics", &MainGarageManager::LowGraphics);
  b.Add("MediumGraphics", &MainGarageManager::MediumGraphics);
  b.Add("HighGraphics", &MainGarageManager::HighGraphics);
  b.Add("SetGraphicsQuality", &MainGarageManager::SetGraphicsQuality);
  b.Add("UseKM", &MainGarageManager::UseKM);
  b.Add("UseMile", &MainGarageManager::UseMile);
  b.Add("ActivateArrowsController", &MainGarageManager::ActivateArrowsController);
  b.Add("ActivateSteeringController", &MainGarageManager::ActivateSteeringController);
  b.Add("ActivateTiltController", &MainGarageManager::ActivateTiltController);
  b.Add("AutomaticShiftingButton", &MainGarageManager::AutomaticShiftingButton);
  b.Add("ManualShiftingButton", &MainGarageManager::ManualShiftingButton);
  b.Add("Selectslider", &MainGarageManager::Selectslider);
  b.Add("SetAudioVolume", &MainGarageManager::SetAudioVolume);
  b.Add("SetCameraViewDistance", &MainGarageManager::SetCameraViewDistance);
  b.Add("SetTiltSensitivity", &MainGarageManager::SetTiltSensitivity);
  b.Add("DelayedAskPermission", &MainGarageManager::DelayedAskPermission);
  b.Add("PermissionGranted", &MainGarageManager::PermissionGranted);
  b.Add("ToggleFullScreen", &MainGarageManager::ToggleFullScreen);
  b.Add("ToggleVSync", &MainGarageManager::ToggleVSync);
  b.Add("OpenKeyBindings", &MainGarageManager::OpenKeyBindings);
}

}  // namespace cw::game
