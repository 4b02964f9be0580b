/*
 * Logs a note in place of a scene's content and, if a next scene is set, loads that after a delay.
 */
#include "content/placeholder_scene.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::content {

void PlaceholderScene::Start() {
  LogInfo("scene \"{}\" is a placeholder: its content is not built yet", engine().activeSceneName());
}

void PlaceholderScene::Update() {
  // Once set, loading_ keeps later frames from requesting the load again.
  if (nextScene.empty() || loading_) return;
  elapsed_ += engine().time().deltaTime;
  if (elapsed_ >= delaySeconds) {
    loading_ = true;
    engine().scenes().Load(nextScene);
  }
}

}  // namespace cw::content
