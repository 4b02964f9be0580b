/*
 * Builds the callbacks through which a script acts on widgets, labels, the car, stored colours and
 * the window. The pointer, input and screenshot callbacks return nothing on success and a message
 * on failure. Held input takes one of two routes, picked on each call: straight into the car's
 * input fields, or through the input axes. The callbacks keep a reference to the engine and a
 * pointer to its store, so both must outlive them.
 */
#include "app/script_hooks.h"

#include "game/core/player_input_route.h"
#include "game/core/profile_arrays.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_driver.h"
#include "platform/vehicle/vehicle_controller.h"
#if defined(CW_HAS_BACKEND)
#include "platform/backend/window_backend.h"
#endif

namespace cw::app {

namespace {

// The player's vehicle-controller car, as the touch controls drive it. An input let go of is
// written once more as released (boost back to its neutral 1), then left to the game.
std::optional<std::string> DriveCar(VehicleController& car, const HeldInput& now, const HeldInput& before) {
  // With gas held at 0.8 each call writes 0.8. The first call after release finds it only in `was`
  // and writes 0; the next finds it in neither and leaves the field alone.
  auto write = [](const std::optional<float>& held, const std::optional<float>& was, float& field, float neutral) {
    if (held)
      field = *held;
    else if (was)
      field = neutral;
  };
  write(now.gas, before.gas, car.gasInput, 0);
  write(now.brake, before.brake, car.brakeInput, 0);
  write(now.steer, before.steer, car.steerInput, 0);
  write(now.handbrake, before.handbrake, car.handbrakeInput, 0);
  write(now.boost, before.boost, car.boostInput, 1);
  return std::nullopt;
}

// Anything else the player controls reads the axes: gas is "Vertical" +v, brake "Vertical" -v,
// steer "Horizontal", handbrake "Jump". An axis no held input feeds goes back to its keys.
std::optional<std::string> DriveAxes(InputSystem& input, const HeldInput& now, const HeldInput& before) {
  // Gas and brake share one axis: gas 0.75 with brake 0.25 gives 0.5. Letting go of one keeps the
  // axis set by the other, and it is cleared only when both are free.
  if (now.gas || now.brake)
    input.SetAxis("Vertical", now.gas.value_or(0) - now.brake.value_or(0));
  else if (before.gas || before.brake)
    input.ClearAxis("Vertical");
  if (now.steer)
    input.SetAxis("Horizontal", *now.steer);
  else if (before.steer)
    input.ClearAxis("Horizontal");
  if (now.handbrake)
    input.SetAxis("Jump", *now.handbrake);
  else if (before.handbrake)
    input.ClearAxis("Jump");
  // Checked last, so the other inputs have taken effect even when boost is refused.
  if (now.boost) return std::string("boost needs a vehicle-controller car; the player's drive reads axes");
  return std::nullopt;
}

std::optional<std::string> ApplyHeldInput(Engine& engine, const HeldInput& now, const HeldInput& before) {
  VehicleController* car = game::TheManager::vehicleController.Get();
  // Decided afresh on each call, so a new car or a change of control counts from the next frame
  // on.
  if (car && !game::PlayerInputRoute::AxisReaderInControl()) return DriveCar(*car, now, before);
  auto* input = engine.GetSystem<InputSystem>();
  if (!input) return std::string("no player car is built and there is no input system");
  return DriveAxes(*input, now, before);
}

}  // namespace

ScriptHooks MakeScriptHooks(Engine& engine, GameServices& /*services*/) {
  ScriptHooks hooks;
  hooks.pointer = [](GameObject& widget, PointerAction action, Vec2 to) -> std::optional<std::string> {
    switch (action) {
      case PointerAction::Click:
        return ClickWidget(widget);
      case PointerAction::Press:
        return PressWidget(widget);
      case PointerAction::Release:
        return ReleaseWidget(widget);
      case PointerAction::Drag:
        return DragWidget(widget, to);
      case PointerAction::Move:
        return MoveWidget(widget, to);
    }
    // Reached only by a value that no case above handles.
    return std::string("unknown pointer action");
  };
  hooks.text = [](GameObject& object) -> std::optional<std::string> {
    // A label on the object itself wins over one further down, such as a button's caption.
    if (auto* label = object.GetComponent<Label>()) return label->text;
    if (auto* label = object.GetComponentInChildren<Label>(true)) return label->text;
    return std::nullopt;
  };
  hooks.input = [&engine](const HeldInput& now, const HeldInput& before) {
    return ApplyHeldInput(engine, now, before);
  };
  // Without a store the colour hooks stay unset; the runner tests a hook before it calls it.
  if (KeyValueStore* store = engine.services().store) {
    hooks.getColor = [store](const std::string& key) {
      return std::optional<Color>(game::ProfileArrays::GetColor(*store, key));
    };
    hooks.setColor = [store](const std::string& key, Color c) { game::ProfileArrays::SetColor(*store, key, c); };
  }
  // Saves the last picture the window showed; a headless run has none.
  hooks.screenshot = [&engine](const std::string& path) -> std::optional<std::string> {
#if defined(CW_HAS_BACKEND)
    // A build with the backend can still run without a window, and then falls through to the
    // message below.
    if (WindowBackend* window = WindowBackend::Find(engine)) {
      std::string error;
      if (window->SaveScreenshot(path, error)) return std::nullopt;
      return error;
    }
#endif
    (void)engine;
    (void)path;
    return std::string("screenshots need a window (this run is headless)");
  };
  return hooks;
}

}  // namespace cw::app
