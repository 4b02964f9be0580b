#include "content/scenes/splash_scene.h"

#include "content/scenes/screen_ui.h"
#include "game/core/splash.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace cw::content {

void BuildSplashScene(Scene& scene) {
  scene.CreateObject("Splash")->AddComponent<game::Splash>();

  GameObject* canvas = CreateCanvas(scene, "SplashCanvas");
  AddBackdrop(*canvas, {0.06f, 0.06f, 0.08f, 1});
  AddLabel(*canvas, "Title", "CARWRIGHT", {0, 40}, {1200, 160}, 120);
  Label* subtitle = AddLabel(*canvas, "Subtitle", "BUILD IT. TUNE IT. DRIVE IT.", {0, -80}, {1200, 60}, 36);
  subtitle->color = {0.8f, 0.8f, 0.85f, 1};
}

}  // namespace cw::content
