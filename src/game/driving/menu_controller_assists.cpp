// The assists (ABS, ESP with traction control, drift or grip handling), the gears and the shifting
// mode, the control-scheme choice; and the controls' published state.
#include "game/controls/accelerometer_input_setter.h"
#include "game/controls/arrows_control_button.h"
#include "game/controls/gas_button.h"
#include "game/controls/nos_button.h"
#include "game/controls/steering_wheel.h"
#include "game/core/profile_store.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/ui/format.h"
#include "platform/ui/toggle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
// Button handlers here switch the driving aids, gears and steering scheme, and a set of readers
// exposes the resulting values to the inspector. An assist handler changes the setting first and
// then calls ShowAssistIcons, which draws the icons from the state just written. The shifting and
// scheme buttons also store the choice under the current player's name, whereas
// EnableManualShifting, EnableAutomaticShifting and ShowControlGroup apply a choice without
// storing it. A missing car is tolerated: the toggles, icons and stored choice still change, and
// only the writes to the car are skipped.
enum ControllerType { kArrows = 0, kWheel = 1, kTilt = 2 };

// The two objects get opposite states in one call, so a pair cannot end up with both icons
// showing.
void ShowPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
  SetShown(on, isOn);
  SetShown(off, !isOn);
}

void Mark(const Ref<Toggle>& toggle, bool on) {
  if (Toggle* t = toggle.Get()) t->SetIsOn(on);
}
}  // namespace

// ---- Assists -------------------------------------------------------------------------------------

void MenuController::ShowAssistIcons() {
  // With no car the ABS and ESP pairs read as off. The drift pair needs no car, because its mode
  // is a static flag.
  VehicleController* car = vehicleController.Get();
  ShowPair(absOnIcon, absOffIcon, car && car->useABS);
  ShowPair(espOnIcon, espOffIcon, car && car->useESP);
  ShowPair(driftIcon, gripIcon, M::driftExtremeMode);
}

void MenuController::AbsButton() {
  if (VehicleController* car = vehicleController.Get()) car->useABS = !car->useABS;
  ShowAssistIcons();
}

// Stability and traction control always switch together (from the ESP's state).
void MenuController::EspButton() {
  // The old useESP is read first, then its inverse goes into useTCS and from there into useESP. A
  // traction setting that had come to differ is therefore overwritten: ESP on with TCS off ends
  // with both off.
  if (VehicleController* car = vehicleController.Get()) car->useESP = car->useTCS = !car->useESP;
  ShowAssistIcons();
}

// Drift mode follows the extreme mode after the toggle: flipping both separately left drift
// handling off under the drift icon whenever drift mode was already on (handbrake held, or just
// after a drift), and nothing turned it back on.
void MenuController::DriftGripButton() {
  M::driftExtremeMode = !M::driftExtremeMode;
  M::driftMode = M::driftExtremeMode;
  // The refresh takes the mode as its argument, so it has to come after both flags are written.
  if (VehicleController* car = vehicleController.Get()) car->RefreshWheelBehaviour(M::driftMode);
  ShowAssistIcons();
}

// ---- Gears ---------------------------------------------------------------------------------------

void MenuController::GearUp() {
  VehicleController* car = vehicleController.Get();
  // Gears count from 0, so the top one is TotalGears() - 1. With six gears, a press in gear 4 asks
  // for 5 and a press in gear 5 does nothing. A shift still under way also swallows the press.
  if (!car || car->IsShifting() || car->CurrentGear() >= car->TotalGears() - 1) return;
  // While the direction is -1 the step up always lands in gear 0, whatever CurrentGear reports.
  car->ShiftToGear(car->Direction() == -1 ? 0 : car->CurrentGear() + 1);
}

void MenuController::GearDown() {
  VehicleController* car = vehicleController.Get();
  // Gear 0 still passes the test, so the lowest gear this can ask for is -1. Below 0 there is
  // nothing further down.
  if (car && car->CurrentGear() >= 0) car->ShiftToGear(car->CurrentGear() - 1);
}

void MenuController::EnableManualShifting() {
  if (VehicleController* car = vehicleController.Get()) car->automaticGear = false;
  // The gear buttons belong to manual mode alone, so their visibility changes together with the
  // car's flag.
  SetShown(manualGearButtons, true);
}

void MenuController::EnableAutomaticShifting() {
  if (VehicleController* car = vehicleController.Get()) car->automaticGear = true;
  SetShown(manualGearButtons, false);
}

void MenuController::ManualShiftingButton() {
  Mark(manualToggle, true);
  Mark(automaticToggle, false);
  EnableManualShifting();
  // Manual is stored as 1 and automatic as 0; a reader of this key depends on that pairing.
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentGearShiftingType, 1);
}

void MenuController::AutomaticShiftingButton() {
  Mark(automaticToggle, true);
  Mark(manualToggle, false);
  EnableAutomaticShifting();
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentGearShiftingType, 0);
}

// ---- Control schemes -----------------------------------------------------------------------------

void MenuController::ShowControlGroup(int type) {
  if (type < kArrows || type > kTilt) type = kArrows;  // a stored value out of range reads as arrows
  // All three parents are compared with the same corrected type, so exactly one of them is asked
  // to show.
  SetShown(arrowControlsParent, type == kArrows);
  SetShown(steeringWheelParent, type == kWheel);
  SetShown(tiltParent, type == kTilt);
  Mark(wheelToggle, type == kWheel);
  // With the wheel chosen, the arrows and tilt toggles keep the marks they had. They are rewritten
  // only when one of their own two schemes is picked.
  if (type != kWheel) {
    Mark(arrowsToggle, type == kArrows);
    Mark(tiltToggle, type == kTilt);
  }
  // The flag is static, so it is set even when there is no car yet.
  VehicleController::useAccelerometerForSteering = type == kTilt;
  // The group let go is not left steering: its arrows or wheel come back released.
  ArrowsControlButton::rightInput = ArrowsControlButton::leftInput = 0;
  for (const Ref<ArrowsControlButton>& arrow : arrowButtons)
    if (ArrowsControlButton* a = arrow.Get()) a->Release();
  // The comma makes both writes one statement under the if. Clearing the hold alone would leave
  // the last angle standing, so the angle is zeroed too.
  if (SteeringWheel* wheel = steeringWheel.Get()) wheel->isHold = false, wheel->wheelAngle = 0;
  // The car keeps its own copy of the steering value, which would otherwise hold the last turn of
  // the old scheme.
  if (VehicleController* car = vehicleController.Get()) car->steerInput = 0;
}

void MenuController::ActivateArrowsController() {
  // The enum's number is what gets saved. Renumbering ControllerType would change the meaning of
  // choices players have already stored.
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, kArrows);
  ShowControlGroup(kArrows);
}

void MenuController::ActivateSteeringController() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, kWheel);
  ShowControlGroup(kWheel);
}

void MenuController::ActivateTiltController() {
  ProfileStore(Store()).SetForPlayer(M::currentPlayerName, keys::CurrentControllerType, kTilt);
  ShowControlGroup(kTilt);
}

// ---- Scripted runs -------------------------------------------------------------------------------

void MenuController::PublishControls(Engine& engine) {
  Inspector& inspector = engine.inspector();
  // The reader is captured by value, so the callback holds no reference to this function's locals.
  // Menu and wheel are looked up again on every read, and if either is gone the field reads as an
  // empty InspectValue.
  auto wheel = [&inspector](std::string field, auto read) {
    inspector.Publish("SteeringWheel." + field, [read] {
      MenuController* m = _instnace.Get();
      SteeringWheel* w = m ? m->steeringWheel.Get() : nullptr;
      return w ? InspectValue(read(*w)) : InspectValue{};
    });
  };
  using W = const SteeringWheel&;
  wheel("maxAngle", [](W w) { return w.maxAngle; });
  wheel("wheelFreeSpeed", [](W w) { return w.wheelFreeSpeed; });
  wheel("centerDeadZoneRadius", [](W w) { return w.centerDeadZoneRadius; });
  wheel("Interactable", [](W w) { return w.Interactable; });
  wheel("wheelAngle", [](W w) { return w.wheelAngle; });
  wheel("wheelTempAngle", [](W w) { return w.wheelTempAngle; });
  wheel("wheelNewAngle", [](W w) { return w.wheelNewAngle; });
  wheel("isHold", [](W w) { return w.isHold; });
  wheel("wheelCenter",
        [](W w) { return FormatNumber(w.wheelCenter.x, "f1") + ", " + FormatNumber(w.wheelCenter.y, "f1"); });
  wheel("touchPos", [](W w) { return FormatNumber(w.touchPos.x, "f1") + ", " + FormatNumber(w.touchPos.y, "f1"); });
  wheel("input", [](W w) { return w.GetInput(); });

  // Same scheme as above for values reached through the menu, except that the caller passes the
  // full published name.
  auto menu = [&inspector](std::string name, auto read) {
    inspector.Publish(std::move(name), [read] {
      MenuController* m = _instnace.Get();
      return m ? InspectValue(read(*m)) : InspectValue{};
    });
  };
  using C = const MenuController&;
  // The result can be null, so each reader using it tests it before touching a field.
  auto car = [](C m) { return m.vehicleController.Get(); };
  menu("MenuController.useABS", [car](C m) { return car(m) && car(m)->useABS; });
  menu("MenuController.useESP", [car](C m) { return car(m) && car(m)->useESP; });
  menu("MenuController.useTCS", [car](C m) { return car(m) && car(m)->useTCS; });
  menu("MenuController.driftExtremeMode", [](C) { return M::driftExtremeMode; });
  menu("MenuController.driftMode", [](C) { return M::driftMode; });
  // Without a car this reads as true, unlike the assist flags above, which read as false.
  menu("MenuController.automaticGear", [car](C m) { return !car(m) || car(m)->automaticGear; });
  menu("MenuController.gear", [car](C m) { return car(m) ? car(m)->CurrentGear() : 0; });
  menu("MenuController.previousCinematicRandom", [](C m) { return m.previousCinematicRandom; });
  menu("MenuController.usingCinematicCamera", [](C m) { return m.usingCinematicCamera; });
  // The scheme is derived from the panel that is active, not from the stored choice. The wheel is
  // tested first, then tilt, and arrows is the answer when neither is active.
  menu("MenuController.controllerType", [](C m) {
    return m.steeringWheelParent && m.steeringWheelParent->activeSelf() ? int{kWheel}
           : m.tiltParent && m.tiltParent->activeSelf()                 ? int{kTilt}
                                                                        : int{kArrows};
  });
  menu("GasButton.input", [](C m) { return m.gasButton ? m.gasButton->input : 0.0f; });
  menu("GasButton.direction", [](C m) { return m.gasButton ? m.gasButton->direction : 0.0f; });

  // The callback captures the variable by reference, so it reports the live value. That is valid
  // only for objects that outlive the inspector's use of them, which is why just static members
  // are passed here.
  auto statics = [&inspector](std::string name, const auto& value) {
    inspector.Publish(std::move(name), [&value] { return InspectValue(value); });
  };
  statics("NOSButton.pressed", NOSButton::pressed);
  statics("GasButton.pressed", GasButton::pressed);
  statics("ArrowsControlButton.sensitivity", ArrowsControlButton::sensitivity);
  statics("ArrowsControlButton.rightInput", ArrowsControlButton::rightInput);
  statics("ArrowsControlButton.leftInput", ArrowsControlButton::leftInput);
  statics("AccelerometerInputSetter.sensitivity", AccelerometerInputSetter::sensitivity);
}

}  // namespace cw::game
