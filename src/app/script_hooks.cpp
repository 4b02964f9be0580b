#include "app/script_hooks.h"

#include "game/core/profile_arrays.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_driver.h"
#include "platform/vehicle/vehicle_controller.h"
#if defined(CW_HAS_BACKEND)
#include "platform/backend/window_backend.h"
#endif

namespace cw::app {

ScriptHooks MakeScriptHooks(Engine& engine, GameServices& /*services*/) {
  ScriptHooks hooks;
  hooks.pointer = [](GameObject& widget, PointerAction action, Vec2 to) -> std::optional<std::string> {
    switch (action) {
      case PointerAction::Click: return ClickWidget(widget);
      case PointerAction::Press: return PressWidget(widget);
      case PointerAction::Release: return ReleaseWidget(widget);
      case PointerAction::Drag: return DragWidget(widget, to);
    }
    return std::string("unknown pointer action");
  };
  hooks.text = [](GameObject& object) -> std::optional<std::string> {
    if (auto* label = object.GetComponent<Label>()) return label->text;
    if (auto* label = object.GetComponentInChildren<Label>(true)) return label->text;
    return std::nullopt;
  };
  // The player's car, as the touch controls drive it.
  hooks.input = [](const std::string& axis, float value) -> std::optional<std::string> {
    VehicleController* car = game::TheManager::vehicleController.Get();
    if (!car) return std::string("no player car is built");
    if (axis == "gas") car->gasInput = value;
    else if (axis == "brake") car->brakeInput = value;
    else if (axis == "steer") car->steerInput = value;
    else if (axis == "handbrake") car->handbrakeInput = value;
    else if (axis == "boost") car->boostInput = value;
    else return "input takes gas|brake|steer|handbrake|boost, not " + axis;
    return std::nullopt;
  };
  if (KeyValueStore* store = engine.services().store) {
    hooks.getColor = [store](const std::string& key) {
      return std::optional<Color>(game::ProfileArrays::GetColor(*store, key));
    };
    hooks.setColor = [store](const std::string& key, Color c) { game::ProfileArrays::SetColor(*store, key, c); };
  }
  // Saves the last picture the window showed; a headless run has none.
  hooks.screenshot = [&engine](const std::string& path) -> std::optional<std::string> {
#if defined(CW_HAS_BACKEND)
    if (WindowBackend* window = WindowBackend::Find(engine)) {
      std::string error;
      if (window->SaveScreenshot(path, error)) return std::nullopt;
      return error;
    }
#endif
    (void)engine;
    return std::string("screenshots need a window (this run is headless)");
  };
  return hooks;
}

}  // namespace cw::app
