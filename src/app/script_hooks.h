#pragma once
#include "app/game_services.h"
#include "app/script_runner.h"

namespace cw::app {

// Connects the script's UI, input, colour and screenshot commands to the layers that do them.
ScriptHooks MakeScriptHooks(Engine& engine, GameServices& services);

}  // namespace cw::app
