#include "app/script_hooks.h"

namespace cw::app {

ScriptHooks MakeScriptHooks(Engine&, GameServices&) { return {}; }

}  // namespace cw::app
