#pragma once
#include "app/command_line.h"
#include "app/game_services.h"

namespace cw {
class Engine;
}

namespace cw::app {

// Frames at a fixed 1/60 s of simulated time, so every headless run repeats exactly.
int RunHeadless(Engine& engine, GameServices& services, const Options& options);
bool WindowBackendAvailable();
int RunWindowed(Engine& engine, GameServices& services, const Options& options);

}  // namespace cw::app
