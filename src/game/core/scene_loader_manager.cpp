#include "game/core/scene_loader_manager.h"

#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace cw::game {

void SceneLoaderManager::LoadThroughLoader(Engine& engine, std::string_view sceneName) {
  sceneNameToLoad = std::string(sceneName);
  engine.scenes().Load(std::string(scenes::kSceneLoader));
}

void SceneLoaderManager::Start() {
  Engine& e = engine();
  e.resources().ReleaseUnusedAssets();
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
  // Unscaled: the bar moves even when the scene that was left had paused the game.
  if (Image* image = loadingimage.Get())
    image->SetFillAmount(image->fillAmount() + kFillPerSecond * engine().time().unscaledDeltaTime);
}

}  // namespace cw::game
