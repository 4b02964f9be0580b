/*
 * Builds the title page: the Splash component on its own object, a canvas with the titles, and a
 * progress bar that starts hidden. LoadProgressBar receives both the fill and the track, so it can
 * move the one and show the other.
 */
#include "content/scenes/splash_scene.h"

#include "content/ui/ui_kit.h"
#include "game/core/splash.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/load_progress_bar.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

void BuildSplashScene(Scene& scene) {
  scene.CreateObject("Splash")->AddComponent<game::Splash>();

  GameObject* canvas = ui::CanvasRoot(scene, "SplashCanvas");
  ui::Shade(*canvas, {0.06f, 0.06f, 0.08f, 1}, "Backdrop");
  ui::Text(*canvas, {.name = "Title",
                     .text = "CARWRIGHT",
                     .position = {0, 40},
                     .size = {1200, 160},
                     .fontSize = 120,
                     .color = Color::White()});
  ui::Text(*canvas, {.name = "Subtitle",
                     .text = "BUILD IT. TUNE IT. DRIVE IT.",
                     .position = {0, -80},
                     .size = {1200, 60},
                     .fontSize = 36,
                     .color = {0.8f, 0.8f, 0.85f, 1}});

  // Shown only if the garage's resources are not all built when the splash's time is up.
  Image* fill = ui::Bar(*canvas, "LoadingBar", {0, -200}, {600, 12}, ui::palette::kAccent);
  // The fill's parent is the track. Hiding the track hides the fill with it, so the whole bar is
  // switched through one object.
  GameObject* track = fill->gameObject().parentObject();
  track->SetActive(false);
  // Placed on the canvas rather than on the track, because the track is inactive at the start.
  auto* progress = canvas->AddComponent<LoadProgressBar>();
  progress->fill = fill;
  progress->shownWhileWaiting = track;
}

}  // namespace cw::content
