#include "content/test_track/test_track_driver.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

namespace {
constexpr float kNitroBoost = 1.51f + 0.5f;  // the boost input of a nitro button with a fitted kit
}

void TestTrackDriver::Update() {
  auto* input = engine().GetSystem<InputSystem>();
  VehicleController* car = vehicle.Get();
  if (!input || !car) return;
  float vertical = input->GetAxis("Vertical");
  car->steerInput = input->GetAxis("Horizontal");
  car->gasInput = std::max(0.0f, vertical);
  car->brakeInput = std::max(0.0f, -vertical);
  car->handbrakeInput = input->GetAxis("Jump") > 0.5f ? 1.0f : 0.0f;
  car->boostInput = input->actions().Held(*input, driving_actions::kNitro) ? kNitroBoost : 1.0f;
  // Drift tyres while the handbrake is held, and until the slide it started has ended.
  bool handbrake = car->handbrakeInput > 0;
  if (handbrake && !car->DriftMode()) car->RefreshWheelBehaviour(true);
  if (!handbrake && car->DriftMode() && !car->IsDrifting()) car->RefreshWheelBehaviour(false);
  if (input->actions().Down(*input, driving_actions::kResetCar)) {
    if (Rigidbody* body = car->Body()) {
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
    car->transform().SetPositionAndRotation(startPosition, startRotation);
    car->nitroAmount = 100;
  }
}

}  // namespace cw::content
