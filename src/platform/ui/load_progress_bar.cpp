/*
 * Polls the scene manager on every update, copying the load progress into the fill image and the
 * waiting state into an object's active flag.
 */
#include "platform/ui/load_progress_bar.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace cw {

void LoadProgressBar::Start() { Update(); }

void LoadProgressBar::Update() {
  SceneManager& scenes = engine().scenes();
  if (Image* image = fill.Get()) image->SetFillAmount(scenes.loadProgress());
  if (GameObject* shown = shownWhileWaiting.Get()) {
    const bool waiting = scenes.LoadWaiting();
    if (shown->activeSelf() != waiting) shown->SetActive(waiting);
  }
}

}  // namespace cw
