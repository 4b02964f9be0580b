/*
 * Gathers what one run needs: settings, the profile store, and the folder for its logs and
 * screenshots. The constructor settles the profile path first, because the folder, the in-use
 * check and the store all follow from it. InstallPlatformSystems reads that folder and the
 * persistent flag, so it needs a GameServices that is already built, and PublishAppState then
 * exposes engine values by name.
 */
#include "app/game_services.h"

#include <filesystem>

#include "content/content.h"
#include "game/core/game_state_publisher.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/services/local_services.h"
#include "platform/store/open_profile_store.h"
#include "platform/store/profile_lock.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace cw::app {

GameServices::GameServices(const Options& options) {
  if (!options.settingsFile.empty()) settings.LoadFile(options.settingsFile);
  std::string path = options.profile.empty() ? DefaultProfilePath() : options.profile;
  // Only a run without --profile moves to memory; a developer scene with a named profile still
  // opens that profile.
  if (options.profile.empty() && content::IsDeveloperScene(options.startScene)) {
    LogInfo("scene \"{}\" is for trying things out: it runs on a profile in memory (give --profile to keep one)",
            options.startScene);
    path = ":memory:";
  }
  if (path != ":memory:") {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::exists(dir, ec)) {
      std::filesystem::create_directories(dir, ec);
      // Only a folder created just now gets these permissions; an existing one keeps its own.
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    }
    // A second copy of the game on one profile would write beside the first: refuse to start.
    if (std::filesystem::is_regular_file(path, ec)) {
      ProfileLock probe(path);
      // Only kInUse stops the start. A probe that fails for another reason lets the run go on.
      if (!probe.Held() && probe.Error() == ProfileLock::kInUse) {
        startError = "the profile " + path + " is in use by another running copy of the game; close that one first";
        // Leaves store null and profilePath empty, so callers must look at startError before using
        // either.
        return;
      }
    }
    persistent = true;
    // A bare file name has an empty parent path, which means the working folder.
    dataDirectory = dir.empty() ? std::filesystem::current_path() : dir;
    OpenLogFile((dataDirectory / "carwright.log").string());
  }
  profilePath = path;
  store = OpenProfileStore(path);
}

GameServices::~GameServices() {
  // The store is null when the constructor stopped early.
  if (store && store->HasPendingWrites()) store->Commit();
}

Services GameServices::Context() const {
  Services s;
  s.store = store.get();
  // The pointers lead into this object, so it must outlive whoever holds the context.
  s.clock = const_cast<Clock*>(&clock);
  s.settings = const_cast<Settings*>(&settings);
  return s;
}

void InstallPlatformSystems(Engine& engine, GameServices& services) {
  // Order is the order of each frame's hooks: devices, then UI events, then services' answers;
  // physics steps; tweens after the frame callbacks; audio and drawing last.
  auto* input = engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<UiSystem>(input));
  LocalServicesOptions local;
  if (services.persistent) local.analytics.logFile = services.dataDirectory / "analytics.log";
  local.screenshotDirectory = services.dataDirectory;
  LocalServices::Install(engine, local);
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<TweenSystem>());
  engine.AddSystem(std::make_unique<AudioMixer>());
  engine.AddSystem(std::make_unique<RenderSystem>());
}

void PublishAppState(Engine& engine) {
  game::PublishGameState(engine.inspector());
  engine.inspector().Publish("scene", [&engine] { return InspectValue{engine.activeSceneName()}; });
  engine.inspector().Publish("time.timeScale", [&engine] { return InspectValue{engine.time().timeScale}; });
  // InspectValue is given an int here, hence the cast.
  engine.inspector().Publish("time.frameCount",
                             [&engine] { return InspectValue{static_cast<int>(engine.time().frameCount)}; });
}

}  // namespace cw::app
