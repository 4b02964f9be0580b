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

  GameObject* track = canvas->CreateChild("LoadingBar");
  track->AddComponent<RectTransform>()->sizeDelta = {900, 24};
  track->transform().SetLocalPosition({0, -20, 0});
  track->AddComponent<Image>()->color = {0.2f, 0.2f, 0.22f, 1};

  GameObject* fillObject = track->CreateChild("Fill");
  fillObject->AddComponent<RectTransform>()->StretchToParent();
  auto* fill = fillObject->AddComponent<Image>();
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->color = {0.95f, 0.75f, 0.1f, 1};
  fill->SetFillAmount(0);

  scene.CreateObject("SceneLoaderManager")->AddComponent<game::SceneLoaderManager>()->loadingimage = fill;
}

}  // namespace cw::content
