/*
 * Puts the time scale back to 1, then leaves for `sceneName` through the loader.
 */
#include "game/core/scene_opener_button.h"

#include "game/core/scene_loader_manager.h"
#include "platform/core/engine.h"

namespace cw::game {

void SceneOpenerButton::OnClick() {
  engine().time().timeScale = 1;
  SceneLoaderManager::LoadThroughLoader(engine(), sceneName);
}

}  // namespace cw::game
