// What the controller does to the car: releasing every input, putting it back on its wheels,
// repairing it, its sounds and the visual hold.
#include "game/car/car_assembly.h"
#include "game/car/car_collision.h"
#include "game/controls/arrows_control_button.h"
#include "game/controls/brake_button.h"
#include "game/controls/gas_button.h"
#include "game/controls/hand_brake_button.h"
#include "game/controls/nos_button.h"
#include "game/controls/steering_wheel.h"
#include "game/driving/menu_controller.h"
#include "game/driving/menu_controller_parts.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/tween/tweens.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

using namespace menu_parts;

namespace {
constexpr float kResetLift = 3;  // m a reset lifts the car

void ResetAngle(const Ref<Transform>& pivot) {
  if (Transform* t = pivot.Get()) {
    Tweens::Kill(t->gameObject());  // a press's turn still running would end pressed
    t->SetLocalRotation(Quat::Identity());
  }
}
}  // namespace

void MenuController::ResetCarInputs() {
  VehicleController* car = vehicleController.Get();
  if (car) {
    car->gasInput = 0;
    car->steerInput = 0;
    car->handbrakeInput = 0;
    car->boostInput = 1;
    car->brakeInput = 0;
  }
  if (GasButton* gas = gasButton.Get()) {
    gas->input = 0;
    gas->direction = GasButton::kReleaseDirection;
    gas->sources = {};
    ResetAngle(gas->gasSpritePivot);
  }
  GasButton::pressed = false;
  ResetAngle(handBrakeSpritePivot);
  if (BrakeButton* brake = brakeButton.Get()) {
    brake->sources = {};
    ResetAngle(brake->brakeSpritePivot);
  }
  if (HandBrakeButton* handBrake = handBrakeButton.Get()) handBrake->sources = {};
  if (NOSButton* nitro = nosButton.Get()) nitro->sources = {};
  for (const Ref<ArrowsControlButton>& arrow : arrowButtons)
    if (ArrowsControlButton* a = arrow.Get()) a->Release();
  ArrowsControlButton::rightInput = ArrowsControlButton::leftInput = 0;
  // The panel that takes over hides the controls, and hidden widgets hear no release: the wheel
  // and the nitro button are let go here, or they would steer and boost after the panel closes.
  if (SteeringWheel* wheel = steeringWheel.Get()) wheel->isHold = false;
  NOSButton::pressed = false;
  M::boosting = false;
  SetShown(M::nosLightEffectParent, false);

  CarAssembly::SetActiveLensFlares(false);
  CarAssembly::SetBrakeMaterial(M::brakeLightsOnDefaultEmmision);
  if (!M::driftExtremeMode) M::driftMode = false;
  if (car) car->RefreshWheelBehaviour(M::driftMode);
}

void MenuController::ResetCar() {
  CarCollision* collision = M::carCollision.Get();
  GameObject* car = M::carObject.Get();
  if (!collision || !car || !(collision->touched || collision->grounded)) return;
  resetingCar = true;
  Transform& t = car->transform();
  t.SetRotation(Quat::Euler(0, t.eulerAngles().y, 0));
  t.SetPosition(t.position() + Vec3{0, kResetLift, 0});
  if (VehicleController* controller = vehicleController.Get())
    if (Rigidbody* body = controller->Body()) body->SetAngularVelocity({});
  collision->touched = false;
  // The lift is no distance driven.
  lastCarPosition = t.position();
}

void MenuController::RepairCar() { CarAssembly::RepairCarBody(); }

void MenuController::EnableCarSounds(bool enabled) { CarAssembly::EnableCarSounds(enabled); }

void MenuController::StopCarForVisual() {
  ResetCarInputs();
  if (VehicleController* car = vehicleController.Get()) {
    car->steerInput = 0;
    car->handbrakeInput = 1;
    car->boostInput = 1;
    car->gasInput = 0;
    car->brakeInput = 0;
  }
}

void MenuController::EnableCity() {
  if (Camera* camera = M::mainGamePlayCam.Get()) camera->farClipPlane = defaultCameraFar;
  if (Light* head = M::headLight.Get()) head->range = defaultRange;
}

}  // namespace cw::game
