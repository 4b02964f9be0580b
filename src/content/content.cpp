/*
 * Hands the engine to the registration function of each content area in turn, with the splash
 * scene first, and then adds the saving banner, shell settings and key help systems where the
 * engine does not have them yet.
 */
#include "content/content.h"

#include <memory>

#include "content/camera_test/camera_test_scene.h"
#include "content/cars/car_content.h"
#include "content/garage/garage_scene.h"
#include "content/maps/map_content.h"
#include "content/market/market_template.h"
#include "content/race/race_scene.h"
#include "content/scenes/scene_loader_scene.h"
#include "content/scenes/scene_warm_ups.h"
#include "content/scenes/splash_scene.h"
#include "content/story/story_scene.h"
#include "content/test_track/test_track.h"
#include "content/traffic/traffic_cars.h"
#include "content/ui/key_help.h"
#include "content/ui/saving_banner.h"
#include "content/worlds/world_scenes.h"
#include "game/core/shell_settings.h"
#include "platform/core/engine.h"

namespace cw::content {

void RegisterContent(Engine& engine) {
  // Build order: "Splash" is build index 0.
  engine.scenes().Register("Splash", BuildSplashScene);
  engine.scenes().Register("SceneLoader", BuildSceneLoaderScene);
  RegisterGarageScene(engine);
  RegisterWorldScenes(engine);
  story::RegisterStoryScene(engine);
  RegisterCameraTestScene(engine);
  RegisterTestTrack(engine);
  RegisterCarContent(engine);
  RegisterTrafficCars(engine.resources());
  RegisterMarketContent(engine);
  race::RegisterRaceScene(engine);
  RegisterMapContent(engine);
  RegisterSceneWarmUps(engine);
  // The lookup keeps a system that is already there, so a repeated call does not add a second
  // banner; the two systems below are guarded the same way. Ownership passes to the engine with
  // the unique_ptr.
  if (!engine.GetSystem<SavingBannerSystem>()) engine.AddSystem(std::make_unique<SavingBannerSystem>(engine));
  if (!engine.GetSystem<game::ShellSettingsSystem>())
    engine.AddSystem(std::make_unique<game::ShellSettingsSystem>(engine));
  if (!engine.GetSystem<KeyHelpSystem>()) engine.AddSystem(std::make_unique<KeyHelpSystem>(engine));
}

}  // namespace cw::content
