/*
 * Builds the widgets of a HUD as children of a canvas object: a stretched area, a button, a line
 * of text and a picture. Each function creates a child, gives it a RectTransform and then adds the
 * part that draws or reacts. Placement is written as a local position from the canvas centre, y
 * upwards, in units of the 1920 × 1080 reference, while the anchors name the point the widget
 * belongs to.
 */
#include "content/camera_test/camera_test_hud.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace cw::content::hud {

namespace {
constexpr Vec2 kReferenceSize{1920, 1080};             // canvas units
constexpr float kReferenceTop = kReferenceSize.y / 2;  // from the centre to the top edge

// The anchor is the top centre, yet `position` still counts from the canvas centre, so callers
// subtract from kReferenceTop: 26 down from the top is 540 - 26 = 514.
RectTransform* TopAnchored(GameObject& o, Vec2 size, Vec2 position) {
  auto* rt = o.AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->sizeDelta = size;
  o.transform().SetLocalPosition({position.x, position.y, 0});
  return rt;
}
}  // namespace

GameObject* FullScreen(GameObject& canvas, std::string name) {
  GameObject* o = canvas.CreateChild(std::move(name));
  o->AddComponent<RectTransform>()->StretchToParent();
  return o;
}

GameObject* TopButton(GameObject& canvas, std::string text, float x, float width, GameObject& target,
                      std::string operation, OpArg argument) {
  // `text` is copied into the object's name here, because it is moved into the label further down.
  GameObject* o = canvas.CreateChild(text + "Button");
  TopAnchored(*o, {width, 44}, {x, kReferenceTop - 26});
  o->AddComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 0.75f};
  o->AddComponent<Button>()->onClick.AddAction(target, std::move(operation), std::move(argument));
  GameObject* caption = o->CreateChild("Text");
  caption->AddComponent<RectTransform>()->StretchToParent();
  auto* label = caption->AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = 24;
  return o;
}

Label* TopLabel(GameObject& canvas, std::string name, float y) {
  GameObject* o = canvas.CreateChild(std::move(name));
  TopAnchored(*o, {1900, 40}, {0, kReferenceTop - y});
  auto* label = o->AddComponent<Label>();
  label->fontSize = 26;
  label->wrap = false;
  return label;
}

GameObject* Picture(GameObject& canvas, std::string name, std::shared_ptr<Texture> texture, Vec2 anchor, Vec2 centre,
                    Vec2 size) {
  GameObject* o = canvas.CreateChild(std::move(name));
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->sizeDelta = size;
  // Local positions are from the canvas centre at the reference size.
  Vec2 at{(anchor.x - 0.5f) * kReferenceSize.x + centre.x, (anchor.y - 0.5f) * kReferenceSize.y + centre.y};
  o->transform().SetLocalPosition({at.x, at.y, 0});
  auto* image = o->AddComponent<RawImage>();
  image->texture = std::move(texture);
  // A picture only shows something, so it must not take the pointer from the widgets under it.
  image->raycastTarget = false;
  return o;
}

}  // namespace cw::content::hud
