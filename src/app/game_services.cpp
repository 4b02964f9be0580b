#include "app/game_services.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/memory_store.h"

namespace cw::app {

GameServices::GameServices(const Options& options) {
  if (!options.settingsFile.empty()) settings.LoadFile(options.settingsFile);
  store = std::make_unique<MemoryStore>();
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
