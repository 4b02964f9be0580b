/*
 * Builds named UI children under a parent and returns the component a caller is likely to adjust
 * further. Panels, icons and texts go through AddRect, so size and position are set in one place.
 * AddButton then stacks a panel, a click action and a text.
 */
#include "content/market/market_widgets.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace cw::content {

GameObject* AddRect(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  GameObject* object = parent.CreateChild(std::move(name));
  object->AddComponent<RectTransform>()->sizeDelta = size;
  object->transform().SetLocalPosition({at.x, at.y, 0});
  return object;
}

GameObject* AddStretched(GameObject& parent, std::string name) {
  GameObject* object = parent.CreateChild(std::move(name));
  object->AddComponent<RectTransform>()->StretchToParent();
  return object;
}

Image* AddPanel(Resources& resources, GameObject& parent, std::string name, Vec2 at, Vec2 size, Color color,
                float radius) {
  auto* image = AddRect(parent, std::move(name), at, size)->AddComponent<Image>();
  image->color = color;
  // The sprite is requested for this exact size and radius; changing sizeDelta later does not
  // request another one.
  if (radius > 0) image->sprite = RoundedSprite(resources, size, radius);
  return image;
}

Image* AddIcon(Resources& resources, GameObject& parent, std::string name, MarketIcon icon, Vec2 at, Vec2 size,
               Color tint) {
  auto* image = AddRect(parent, std::move(name), at, size)->AddComponent<Image>();
  image->sprite = MarketIconSprite(resources, icon);
  image->color = tint;
  // An icon laid over a button would otherwise take the click meant for it.
  image->raycastTarget = false;
  return image;
}

Label* AddText(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize, bool bold,
               Color color) {
  auto* label = AddRect(parent, std::move(name), at, size)->AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  if (bold) label->font = "bold";
  return label;
}

Button* AddButton(Resources& resources, GameObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size,
                  Color color, GameObject& target, std::string operation, OpArg argument) {
  // A radius of half the height makes the ends full half circles: a button 80 high gets a radius
  // of 40 and a caption of size 33.6.
  Image* face = AddPanel(resources, parent, std::move(name), at, size, color, size.y * 0.5f);
  GameObject& object = face->gameObject();
  auto* button = object.AddComponent<Button>();
  button->onClick.AddAction(target, std::move(operation), std::move(argument));
  // An empty caption adds no label at all, which leaves the face free for an icon.
  if (!caption.empty()) AddText(object, "Caption", std::move(caption), {0, 0}, size, size.y * 0.42f, true);
  return button;
}

}  // namespace cw::content
