/*
 * Lays out the loading page, a backdrop with a label and a progress bar, and gives the bar to the
 * SceneLoaderManager.
 */
#include "content/scenes/scene_loader_scene.h"

#include "content/ui/ui_kit.h"
#include "game/core/scene_loader_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

void BuildSceneLoaderScene(Scene& scene) {
  GameObject* canvas = ui::CanvasRoot(scene, "LoaderCanvas");
  ui::Shade(*canvas, {0.05f, 0.05f, 0.06f, 1}, "Backdrop");
  ui::Text(*canvas, {.name = "LoadingLabel",
                     .text = "LOADING",
                     .position = {0, 60},
                     .size = {800, 80},
                     .fontSize = 48,
                     .color = Color::White()});

  // Bar returns the moving fill, not the track behind it.
  Image* fill = ui::Bar(*canvas, "LoadingBar", {0, -20}, {900, 24}, ui::palette::kAccent);

  // The manager sits on an object of its own, outside the canvas, and reaches the bar only through
  // this pointer.
  scene.CreateObject("SceneLoaderManager")->AddComponent<game::SceneLoaderManager>()->loadingimage = fill;
}

}  // namespace cw::content
