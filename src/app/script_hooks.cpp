#include "app/script_hooks.h"

#include "game/core/profile_arrays.h"
#include "platform/core/engine.h"

namespace cw::app {

ScriptHooks MakeScriptHooks(Engine& engine, GameServices&) {
  ScriptHooks hooks;
  KeyValueStore* store = engine.services().store;
  if (store) {
    hooks.getColor = [store](const std::string& key) { return std::optional<Color>(game::ProfileArrays::GetColor(*store, key)); };
    hooks.setColor = [store](const std::string& key, Color c) { game::ProfileArrays::SetColor(*store, key, c); };
  }
  return hooks;
}

}  // namespace cw::app
