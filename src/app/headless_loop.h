#pragma once
#include <memory>

#include "app/command_line.h"
#include "app/game_services.h"

namespace cw {
class Engine;
}

namespace cw::app {

// Frames at a fixed 1/60 s of simulated time, so every headless run repeats exactly.
int RunHeadless(Engine& engine, GameServices& services, const Options& options);
bool WindowBackendAvailable();

// The window opened before the engine exists, hidden until the game knows the player's display
// choices, so it opens while the profile does (each takes tens of milliseconds).
struct EarlyWindow;
struct EarlyWindowDeleter {
  void operator()(EarlyWindow* window) const;
};
using EarlyWindowPtr = std::unique_ptr<EarlyWindow, EarlyWindowDeleter>;
EarlyWindowPtr OpenWindowEarly(const Options& options);
// `early`: the window OpenWindowEarly opened (or its failure); null opens one here.
int RunWindowed(Engine& engine, GameServices& services, const Options& options, EarlyWindowPtr early = nullptr);

}  // namespace cw::app
