#include "game/core/scene_loader_manager.h"

#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/resources/free_memory.h"
#include "platform/ui/image.h"

namespace cw::game {

void SceneLoaderManager::LoadThroughLoader(Engine& engine, std::string_view sceneName) {
  sceneNameToLoad = std::string(sceneName);
  engine.scenes().Load(std::string(scenes::kSceneLoader));
}

void SceneLoaderManager::Start() {
  Engine& e = engine();
  e.resources().ReleaseUnusedAssets();
  ReturnFreedMemory();  // the scene left and what it alone used, before the next one is built
  TheManager::GetCurrentCarValues(e, true);

  std::string target = sceneNameToLoad;
  if (!e.scenes().Has(target)) {
    // Waiting here for ever would look like a hang; the garage is always there to go back to.
    LogError("scene \"{}\" to load is not part of the game; going to the garage", target);
    target = std::string(scenes::kMainGarage);
  }
  e.scenes().Load(target);
}

void SceneLoaderManager::Update() {
  // The share of the target's resources built so far: the bar shows the work done, not the time
  // gone by (the target loads as soon as they are all built).
  if (Image* image = loadingimage.Get()) image->SetFillAmount(engine().scenes().loadProgress());
}

}  // namespace cw::game
