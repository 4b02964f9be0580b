#include "app/script_hooks.h"

#include "game/core/profile_arrays.h"
#include "platform/core/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/widget_driver.h"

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
  if (KeyValueStore* store = engine.services().store) {
    hooks.getColor = [store](const std::string& key) {
      return std::optional<Color>(game::ProfileArrays::GetColor(*store, key));
    };
    hooks.setColor = [store](const std::string& key, Color c) { game::ProfileArrays::SetColor(*store, key, c); };
  }
  return hooks;
}

}  // namespace cw::app
