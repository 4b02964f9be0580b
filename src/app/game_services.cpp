#include "app/game_services.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/open_profile_store.h"

#include <filesystem>

namespace cw::app {

GameServices::GameServices(const Options& options) {
  if (!options.settingsFile.empty()) settings.LoadFile(options.settingsFile);
  std::string path = options.profile.empty() ? DefaultProfilePath() : options.profile;
  if (path != ":memory:") {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::exists(dir, ec)) {
      std::filesystem::create_directories(dir, ec);
      std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    }
    OpenLogFile((dir.empty() ? std::filesystem::path("carwright.log") : dir / "carwright.log").string());
  }
  store = OpenProfileStore(path);
}

GameServices::~GameServices() {
  if (store && store->HasPendingWrites()) store->Commit();
}

Services GameServices::Context() const {
  Services s;
  s.store = store.get();
  s.clock = const_cast<Clock*>(&clock);
  s.settings = const_cast<Settings*>(&settings);
  return s;
}

void InstallPlatformSystems(Engine&, GameServices&) {}

void PublishAppState(Engine& engine) {
  engine.inspector().Publish("scene", [&engine] { return InspectValue{engine.activeSceneName()}; });
  engine.inspector().Publish("time.timeScale", [&engine] { return InspectValue{engine.time().timeScale}; });
  engine.inspector().Publish("time.frameCount", [&engine] { return InspectValue{static_cast<int>(engine.time().frameCount)}; });
}

}  // namespace cw::app
