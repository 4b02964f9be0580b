/*
 * Builds the basic parts of a plain page: a canvas, a full-size backdrop and a label. The returned
 * pointers refer to components on objects in the scene, so callers can go on adjusting them.
 */
#include "content/scenes/screen_ui.h"

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

GameObject* CreateCanvas(Scene& scene, std::string name) {
  GameObject* canvas = scene.CreateObject(std::move(name));
  canvas->AddComponent<Canvas>();
  return canvas;
}

Image* AddBackdrop(GameObject& parent, Color color) {
  GameObject* backdrop = parent.CreateChild("Backdrop");
  // Stretching ties the backdrop to its parent's size, so no size is given here.
  backdrop->AddComponent<RectTransform>()->StretchToParent();
  auto* image = backdrop->AddComponent<Image>();
  image->color = color;
  return image;
}

Label* AddLabel(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize) {
  GameObject* object = parent.CreateChild(std::move(name));
  object->AddComponent<RectTransform>()->sizeDelta = size;
  // Position goes through the transform and size through the RectTransform; z stays 0, in the
  // canvas plane.
  object->transform().SetLocalPosition({position.x, position.y, 0});
  auto* label = object->AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  return label;
}

}  // namespace cw::content
