// The pause menu's settings: sound, view distance, the three sensitivities, GUI size, graphics
// level and distance units. Each slider stores its value as it moves.
#include <algorithm>

#include "game/controls/accelerometer_input_setter.h"
#include "game/controls/arrows_control_button.h"
#include "game/controls/steering_wheel.h"
#include "game/core/profile_store.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
// Both offsets must equal those in the pause menu's code, which adds them back when filling the
// sliders; a mismatch would shift a slider each time the menu opens.
constexpr float kSliderCentre = 0.5f;
constexpr float kGuiSliderBase = 0.6f;

// A missing slider reads as 0, just like one standing at 0, so a centred setting would then be
// stored as −0.5.
float ValueOf(const Ref<Slider>& slider) {
  Slider* s = slider.Get();
  return s ? s->value() : 0.0f;
}

// Gains from a stored sensitivity s in −0.5…0.5.
float ArrowSensitivityFor(float s) { return (s * 1.5f + 1) * 2; }
// Divides because a smaller maximum angle means a more sensitive wheel: −0.5 gives 1200, 0 gives
// 300 and 0.5 about 171. The divisor stays positive throughout the stored range.
float WheelMaxAngleFor(float s) { return 300 / (s * 1.5f + 1); }
// The range −0.5…0.5 becomes 0.05…1.55, with 0.8 at the centre, so the gain does not reach zero or
// change sign.
float TiltSensitivityFor(float s) { return s * 1.5f + 0.8f; }
}  // namespace

// Brings the controls and the sliders into line with the profile. The arrow and tilt gains are
// static, shared by their whole class, while the wheel's angle belongs to one object and is
// skipped if that is missing.
void MenuController::ApplySensitivities() {
  ProfileStore profile(Store());
  const std::string& player = M::currentPlayerName;
  const float arrows = profile.GetForPlayer(player, keys::ArrowSensitivity);
  const float wheel = profile.GetForPlayer(player, keys::SteeringWheelSensitivity);
  const float tilt = profile.GetForPlayer(player, keys::TiltSensitivity);
  ArrowsControlButton::sensitivity = ArrowSensitivityFor(arrows);
  if (SteeringWheel* w = steeringWheel.Get()) w->maxAngle = WheelMaxAngleFor(wheel);
  AccelerometerInputSetter::sensitivity = TiltSensitivityFor(tilt);
  if (Slider* s = arrowSensitivitySlider.Get()) s->SetValue(arrows + kSliderCentre);
  if (Slider* s = steeringWheelSensitivitySlider.Get()) s->SetValue(wheel + kSliderCentre);
  if (Slider* s = tiltSensitivitySlider.Get()) s->SetValue(tilt + kSliderCentre);
}

// Volume is stored exactly as the slider shows it, without an offset, and is applied to the music
// source at once.
void MenuController::SetAudioVolume() {
  const float v = ValueOf(audioVolumeSlider);
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::AudioVolume, v);
  if (AudioSource* music = musicSource.Get()) music->volume = v;
}

// Maps the slider's 0…1 to 0.87…1.37, the inverse of the conversion in PauseGame.
void MenuController::SetCameraViewDistance() {
  // Applied at the next resume.
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CarViewDistanceMultiplier,
                                     ValueOf(cameraViewDistanceSlider) * 0.5f + 0.87f);
}

void MenuController::SetArrowSensitivity() {
  const float s = ValueOf(arrowSensitivitySlider) - kSliderCentre;
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::ArrowSensitivity, s);
  ArrowsControlButton::sensitivity = ArrowSensitivityFor(s);
}

void MenuController::SetSteeringWheelSensitivity() {
  const float s = ValueOf(steeringWheelSensitivitySlider) - kSliderCentre;
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::SteeringWheelSensitivity, s);
  if (SteeringWheel* w = steeringWheel.Get()) w->maxAngle = WheelMaxAngleFor(s);
}

void MenuController::SetTiltSensitivity() {
  const float s = ValueOf(tiltSensitivitySlider) - kSliderCentre;
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::TiltSensitivity, s);
  AccelerometerInputSetter::sensitivity = TiltSensitivityFor(s);
}

void MenuController::SetGuiSizeValue() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::GuiSizeMultiplier,
                                     ValueOf(guiSizeSlider) - kGuiSliderBase);
  // Must follow the store, because SetGuiSizes reads the value back from the profile and would
  // otherwise apply the previous size.
  SetGuiSizes();
}

void MenuController::SetGuiSizes() {
  const float g = ProfileStore(Store()).GetForPlayer(M::currentPlayerName, keys::GuiSizeMultiplier);
  // A stored 0 gives 0.95; slider ends of 0 and 1 store −0.6 and 0.4, giving 0.836 and 1.026. The
  // scale is set outright, so repeated calls do not build up.
  const float scale = (g * 0.2f + 1) * 0.95f;
  for (const Ref<Transform>& pivot : guiScalePivots)
    if (Transform* t = pivot.Get()) t->SetLocalScale({scale, scale, scale});
}

// ---- Graphics ------------------------------------------------------------------------------------

void MenuController::ApplyGraphicsLevel(int level) {
  // Levels 0 to 2 each light one marker; another value would hide all three.
  SetShown(enablelow, level == 0);
  SetShown(enablemidum, level == 1);
  SetShown(enablehigh, level == 2);
  // The renderer's quality level is one above the stored one, so 0, 1 and 2 become 1, 2 and 3.
  if (RenderSystem* render = RenderSystem::Find(engine())) render->quality.SetLevel(level + 1);
}

void MenuController::LowGraphics() {
  // Stored without a player name, unlike the slider settings, so the graphics level is shared
  // between players.
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 0);
  ApplyGraphicsLevel(0);
}

void MenuController::MediumGraphics() {
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 1);
  ApplyGraphicsLevel(1);
}

void MenuController::HighGraphics() {
  ProfileStore(Store()).Set(keys::CurrentGraphicsLevel, 2);
  ApplyGraphicsLevel(2);
}

// ---- Units ---------------------------------------------------------------------------------------

void MenuController::ApplyUnit(bool miles) {
  M::currentSpeedUnit = miles ? "MPH" : "KPH";
  M::currentDistanceUnit = miles ? "MI" : "KM";
  // The controller's own multiplier and the shared one are set together so they cannot differ;
  // kilometres use 1.
  mileMultiplier = M::mileMultiplier = miles ? kMileMultiplier : 1.0f;
  if (VehicleController* car = vehicleController.Get()) car->speedUnitMultiplier = mileMultiplier;
  if (Button* b = kmButton.Get()) b->normalColor = miles ? defaultColor : activatedColor;
  if (Button* b = mileButton.Get()) b->normalColor = miles ? activatedColor : defaultColor;
  for (const Ref<Label>& label : KMLabels)
    if (Label* l = label.Get()) l->text = M::currentDistanceUnit;
  for (const Ref<Label>& label : KMHLabels)
    if (Label* l = label.Get()) l->text = M::currentSpeedUnit;
  shownSpeed_ = -1;  // the speed shows in the new unit at once
  // Comes last because it reads the unit and the multiplier set above.
  WritePauseLabels();
}

void MenuController::UseKM() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::DistanceUnit, "KM");
  ApplyUnit(false);
}

void MenuController::UseMile() {
  // The profile keeps "Mile" while the labels show "MI", so code reading this key must compare
  // with the stored word.
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::DistanceUnit, "Mile");
  ApplyUnit(true);
}

}  // namespace cw::game
