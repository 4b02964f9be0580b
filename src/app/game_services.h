#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/core/clock.h"
#include "platform/core/services.h"
#include "platform/core/settings.h"
#include "platform/store/key_value_store.h"

namespace cw {
class Engine;
}

namespace cw::app {

// Owns the services of one run and hands the engine their context.
class GameServices {
 public:
  explicit GameServices(const Options& options);
  ~GameServices();
  Services Context() const;

  Clock clock;
  Settings settings;
  std::unique_ptr<KeyValueStore> store;
  // Beside the profile: the log, analytics log and screenshots (the working folder for :memory:).
  std::filesystem::path dataDirectory = std::filesystem::current_path();
  bool persistent = false;  // false for --profile :memory:
  // Why the run cannot start (another running copy holds the profile); empty when it can.
  std::string startError;
  std::string profilePath;  // the profile opened (:memory: keeps nothing)
};

// Adds the engine systems of the platform layer (physics, UI, tweens, audio...).
void InstallPlatformSystems(Engine& engine, GameServices& services);
// Publishes the app-level values the script's `state` can read.
void PublishAppState(Engine& engine);

}  // namespace cw::app
