/*
 * Shows one short message at a time on a canvas of its own in the active scene. ShowToast removes
 * the previous toast, found by its name, and builds a new root whose timer component later
 * destroys that root with everything on it. Without an active scene the message is dropped.
 */
#include "content/ui/toast.h"

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace cw::content {

using namespace ui;

namespace {
constexpr float kToastSeconds = 3;  // real s
constexpr int kSortOrder = 110;     // above the saving banner

// Counts real time, so a paused game still loses its toast.
class ToastTimer : public Behaviour<ToastTimer> {
 public:
  static constexpr std::string_view kTypeName = "ToastTimer";
  float left = kToastSeconds;
  void Update() override {
    // Unscaled time keeps running at a time scale of zero. Destroying the root takes the canvas,
    // the panel and this timer with it.
    if ((left -= engine().time().unscaledDeltaTime) <= 0) engine().Destroy(&gameObject());
  }
};
}  // namespace

void ShowToast(Engine& engine, const std::string& text) {
  Scene* scene = engine.activeScene();
  if (!scene) return;
  // Other objects must not be named "Toast", since this lookup goes by name alone and destroys
  // what it finds.
  if (GameObject* old = engine.Find("Toast")) engine.Destroy(old);
  GameObject* root = scene->CreateObject("Toast");
  root->AddComponent<Canvas>()->sortOrder = kSortOrder;
  root->AddComponent<ToastTimer>();
  Image* back = Panel(*root, {.name = "Back",
                              .position = {0, 150},
                              .size = {1100, 70},
                              .color = palette::kPanel,
                              .radius = 35,
                              .anchor = kBottom});
  back->raycastTarget = false;
  // 1060 on a panel of 1100 leaves 20 units free at each end.
  Text(back->gameObject(), {.name = "Text",
                            .text = text,
                            .position = {0, 0},
                            .size = {1060, 60},
                            .fontSize = 26,
                            .color = palette::kText,
                            .bold = true});
}

}  // namespace cw::content
