#include "content/content.h"

#include "content/placeholder_scene.h"
#include "platform/core/engine.h"

namespace cw::content {

namespace {
void RegisterPlaceholder(Engine& engine, const std::string& name, const std::string& next = {}) {
  engine.scenes().Register(name, [next](Scene& scene) {
    auto* p = scene.CreateObject("Placeholder")->AddComponent<PlaceholderScene>();
    p->nextScene = next;
  });
}
}  // namespace

void RegisterContent(Engine& engine) {
  // Build order: "Splash" is build index 0.
  RegisterPlaceholder(engine, "Splash", "MainGarage");
  RegisterPlaceholder(engine, "SceneLoader");
  RegisterPlaceholder(engine, "MainGarage");
  RegisterPlaceholder(engine, "Freeroam2");
  RegisterPlaceholder(engine, "Freeroam2 2");
  RegisterPlaceholder(engine, "Stunt");
  RegisterPlaceholder(engine, "TuningShop");
  RegisterPlaceholder(engine, "CarShop");
}

}  // namespace cw::content
