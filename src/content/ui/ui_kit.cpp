/*
 * Builds widgets as game objects with components and hands back the part a caller is likely to
 * change later. Nearly all of them go through Node, which turns an anchor and an offset into a
 * local position, or FullScreen, which stretches over the parent; the bigger widgets are put
 * together from the smaller ones. Rounded and round art is fetched through ResourcesOf, so a
 * parent must be in a scene or be built within a TemplateResources scope. Animations are added
 * disabled, and buttons and sliders act by naming an operation on a target object.
 */
#include "content/ui/ui_kit.h"

#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/position_tween.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scale_tween.h"
#include "platform/ui/slider.h"

namespace cw::content::ui {

namespace {

// What a button style decides: the colour of its face, the colour shared by caption and icon, and
// whether the face is only an outline.
struct Look {
  Color background;
  Color text;
  bool outline;
};

Look LookOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return {palette::kAccent, {0.1f, 0.06f, 0.02f, 1}, false};
    case ButtonStyle::Secondary:
      return {palette::kPanelLight, palette::kText, false};
    case ButtonStyle::Ghost:
      // With the outline flag set, this colour tints the border line and not a filled face.
      return {{1, 1, 1, 0.55f}, palette::kText, true};
    case ButtonStyle::Danger:
      return {palette::kRed, palette::kText, false};
    case ButtonStyle::Success:
      return {palette::kGreen, {0.02f, 0.1f, 0.04f, 1}, false};
  }
  // Reached only by a value outside the enum; such a button looks like a Secondary one.
  return {palette::kPanelLight, palette::kText, false};
}

}  // namespace

namespace {
// One per thread, so a template built on one thread does not see a scope opened on another.
thread_local Resources* templateResources = nullptr;
}

// Remembers the scope outside this one, so scopes can nest; they must close in the reverse order
// of opening, on the same thread.
TemplateResources::TemplateResources(Resources& resources) : previous_(templateResources) {
  templateResources = &resources;
}
TemplateResources::~TemplateResources() { templateResources = previous_; }

// The object's own scene wins even while a TemplateResources scope is open; the scope counts only
// for objects in no scene.
Resources& ResourcesOf(const GameObject& object) {
  if (Scene* scene = object.scene()) return scene->engine().resources();
  if (!templateResources) {
    LogError("UI kit: '{}' is built outside a scene and a TemplateResources scope", object.name());
    std::abort();  // a content bug, found by the first run of that template
  }
  return *templateResources;
}

GameObject* CanvasRoot(Scene& scene, std::string name) {
  GameObject* canvas = scene.CreateObject(std::move(name));
  canvas->AddComponent<cw::Canvas>();
  return canvas;
}

// The parent must have its final size and pivot before children are added, because the position is
// worked out from them here, once. The position is the offset from the anchor point to the
// widget's own pivot, so with kTopLeft a positive x and a negative y move it into the parent.
GameObject* Node(GameObject& parent, std::string name, Vec2 position, Vec2 size, Anchor anchor) {
  GameObject* object = parent.CreateChild(std::move(name));
  auto* rt = object->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor.point;
  rt->pivot = anchor.pivot;
  rt->sizeDelta = size;
  // Authored from the anchor; the transform holds the place relative to the parent's pivot.
  Vec2 parentSize = RectTransform::SizeOf(parent);
  Vec2 parentPivot = RectTransform::PivotOf(parent);
  // For a 400 × 200 parent with a centred pivot, kTopLeft and position {10, -10} give x = -0.5 *
  // 400 + 10 = -190 and y = 0.5 * 200 - 10 = 90.
  Vec2 at{(anchor.point.x - parentPivot.x) * parentSize.x + position.x,
          (anchor.point.y - parentPivot.y) * parentSize.y + position.y};
  object->transform().SetLocalPosition({at.x, at.y, 0});
  return object;
}

GameObject* FullScreen(GameObject& parent, std::string name) {
  GameObject* object = parent.CreateChild(std::move(name));
  object->AddComponent<RectTransform>()->StretchToParent();
  return object;
}

// Unlike the pictures and icons here, its raycastTarget is not turned off, since blocking touches
// is part of its job.
Image* Shade(GameObject& parent, Color color, std::string name) {
  GameObject* object = FullScreen(parent, std::move(name));
  auto* image = object->AddComponent<Image>();
  image->color = color;
  return image;
}

// The image's raycastTarget keeps its default; a caller that wants touches to pass through turns
// it off on the returned image, as Bar does for its track.
Image* Panel(GameObject& parent, const PanelLayout& layout) {
  GameObject* object = Node(parent, layout.name, layout.position, layout.size, layout.anchor);
  auto* image = object->AddComponent<Image>();
  image->color = layout.color;
  // Without a radius there is no sprite, so `border` and `edge` then have no effect.
  if (layout.radius > 0)
    image->sprite = RoundedRect(ResourcesOf(parent), layout.size, layout.radius, layout.border, layout.edge);
  return image;
}

Label* Text(GameObject& parent, const TextLayout& layout) {
  GameObject* object = Node(parent, layout.name, layout.position, layout.size, layout.anchor);
  auto* label = object->AddComponent<Label>();
  label->text = layout.text;
  label->fontSize = layout.fontSize;
  label->color = layout.color;
  label->alignment = layout.alignment;
  label->wrap = layout.wrap;
  if (layout.bold) label->font = "bold";
  return label;
}

Image* IconImage(GameObject& parent, std::string name, Icon icon, Vec2 position, float size, Color color,
                 Anchor anchor) {
  GameObject* object = Node(parent, std::move(name), position, {size, size}, anchor);
  auto* image = object->AddComponent<Image>();
  // The icon's art is shared by all who show it; the tint is set on this image and leaves the
  // others alone.
  image->sprite = IconSprite(ResourcesOf(parent), icon);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The pill hangs from the bar's right edge, so the offset is negated to move it left. The icon
// covers 14 to 64 and the amount starts at 76; with width 240 and the default margin of 20, the
// amount is 240 - 76 - 20 = 144 wide. The text stays "0" until the caller sets the returned label.
Label* CurrencyPill(GameObject& bar, std::string name, Icon icon, float rightOffset, float width, float amountMargin) {
  constexpr float kAmountLeft = 76;  // right of the icon
  Image* pill = Panel(bar, {.name = std::move(name),
                            .position = {-rightOffset, 0},
                            .size = {width, 66},
                            .color = palette::kPanel,
                            .radius = 33,
                            .anchor = kRight});
  IconImage(pill->gameObject(), "Icon", icon, {14, 0}, 50, Color::White(), kLeft);
  return Text(pill->gameObject(), {.name = "Amount",
                                   .text = "0",
                                   .position = {kAmountLeft, 0},
                                   .size = {width - kAmountLeft - amountMargin, 60},
                                   .fontSize = 34,
                                   .color = palette::kText,
                                   .bold = true,
                                   .alignment = TextAlignment::MiddleLeft,
                                   .anchor = kLeft,
                                   .wrap = false});
}

GameObject* Picture(GameObject& parent, std::string name, std::shared_ptr<Texture> texture, Vec2 position, Vec2 size,
                    Anchor anchor) {
  GameObject* object = Node(parent, std::move(name), position, size, anchor);
  auto* image = object->AddComponent<RawImage>();
  image->texture = std::move(texture);
  image->raycastTarget = false;
  return object;
}

// An explicit `face` or `captionColor` overrides the style, and the latter colours the icon too.
// The same image serves as the button's face and as its target graphic.
Button* ActionButton(GameObject& parent, const ButtonLayout& layout, GameObject& target, std::string operation,
                     OpArg argument) {
  const Look look = LookOf(layout.style);
  const Color textColor = layout.captionColor.value_or(look.text);
  GameObject* object = Node(parent, layout.name, layout.position, layout.size, layout.anchor);
  auto* image = object->AddComponent<Image>();
  image->color = layout.face.value_or(look.background);
  // Outline styles get a border 4 units wide, the others a filled shape. The sprite is made for
  // this exact size and radius.
  image->sprite = RoundedRect(ResourcesOf(parent), layout.size, layout.radius, look.outline ? 4.0f : 0.0f, layout.edge);
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  button->onClick.AddAction(target, std::move(operation), std::move(argument));

  float textX = 0;
  if (layout.hasIcon) {
    // The icon is sized by the button's height, so a narrow button with a long caption needs a
    // smaller font or more width.
    const float iconSize = layout.size.y * 0.46f;
    const float gap = 12;
    // Icon and caption centred together: estimate the caption at 0.56 em per character.
    float captionWidth = static_cast<float>(layout.caption.size()) * layout.fontSize * 0.56f;
    float total = iconSize + (layout.caption.empty() ? 0 : gap + captionWidth);
    // For the default size, an icon of 38.64 and the caption "PLAY" at font size 30 (67.2 wide)
    // make a total of 117.84. The icon's centre lands at -39.6 and the caption's at 25.32, so the
    // pair reaches from -58.92 to 58.92. Without a caption the total is the icon alone and its
    // centre is 0.
    float iconX = -total / 2 + iconSize / 2;
    IconImage(*object, "Icon", layout.icon, {iconX, 0}, iconSize, textColor);
    textX = iconX + iconSize / 2 + gap + captionWidth / 2;
  }
  if (!layout.caption.empty())
    Text(*object, {.name = "Caption",
                   .text = layout.caption,
                   .position = {textX, 0},
                   .size = layout.size,
                   .fontSize = layout.fontSize,
                   .color = textColor,
                   .bold = true,
                   .wrap = false});
  return button;
}

// The button's rectangle is `size` square, with a disc for its face and the icon at half that size
// in the middle.
Button* IconButton(GameObject& parent, std::string name, Icon icon, Vec2 position, float size, GameObject& target,
                   std::string operation, OpArg argument, Anchor anchor) {
  GameObject* object = Node(parent, std::move(name), position, {size, size}, anchor);
  auto* image = object->AddComponent<Image>();
  image->sprite = Disc(ResourcesOf(parent));
  image->color = palette::kPanelLight;
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  button->onClick.AddAction(target, std::move(operation), std::move(argument));
  IconImage(*object, "Icon", icon, {0, 0}, size * 0.5f, palette::kText);
  return button;
}

// The frame stretches over the choice, yet `size` must match the choice, because the sprite's
// corners and its border of 6 are made for that size. It starts hidden, so the caller must show
// the frame of the option chosen at first.
GameObject* ChosenFrame(GameObject& choice, Vec2 size) {
  GameObject* marker = choice.CreateChild("Chosen");
  marker->AddComponent<RectTransform>()->StretchToParent();
  auto* frame = marker->AddComponent<Image>();
  frame->sprite = RoundedRect(ResourcesOf(*marker), size, 16, 6);
  frame->color = palette::kAccent;
  frame->raycastTarget = false;
  marker->SetActive(false);
  return marker;
}

// Returns the fill and not the track: callers set progress with SetFillAmount, while the track is
// the fill's parent. Neither takes touches, so a bar can lie on a button or a slider without
// getting in the way.
Image* Bar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color, Anchor anchor) {
  Image* track = Panel(parent, {.name = std::move(name),
                                .position = position,
                                .size = size,
                                .color = palette::kTrack,
                                .radius = size.y * 0.5f,
                                .anchor = anchor});
  track->raycastTarget = false;
  GameObject* fillObject = FullScreen(track->gameObject(), "Fill");
  auto* fill = fillObject->AddComponent<Image>();
  // Has the track's full size and rounding; the fill amount alone decides how much of it shows,
  // starting from nothing.
  fill->sprite = RoundedRect(ResourcesOf(parent), size, size.y * 0.5f);
  fill->color = color;
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  fill->SetFillAmount(0);
  return fill;
}

Slider* SliderControl(GameObject& parent, std::string name, Vec2 position, Vec2 size, GameObject& target,
                      std::string operation) {
  // With a track 20 units high, the touch area is 48 high and the handle 44 across, so the handle
  // stays within it.
  GameObject* object = Node(parent, std::move(name), position, {size.x, size.y * 2.4f});
  auto* hit = object->AddComponent<Image>();
  // Invisible but still a raycast target, the only one here: track, fill and knob all leave
  // touches to this object, which carries the Slider.
  hit->color = Color::Clear();  // a generous touch area round the thin track
  Image* fill = Bar(*object, "Track", {0, 0}, size, palette::kAccent);
  auto* slider = object->AddComponent<Slider>();
  // The slider needs all its parts: the touch area as its graphic, the bar's fill and the handle.
  slider->targetGraphic = hit;
  slider->fillImage = fill;
  GameObject* handle = Node(*object, "Handle", {0, 0}, {size.y * 2.2f, size.y * 2.2f});
  auto* knob = handle->AddComponent<Image>();
  knob->sprite = Disc(ResourcesOf(parent));
  knob->color = palette::kText;
  knob->raycastTarget = false;
  slider->handle = handle;
  slider->onValueChanged.AddAction(target, std::move(operation));
  return slider;
}

AlphaTween* AddFade(GameObject& object, float from, float to, float seconds, float delay) {
  // An object may already have a group, from an earlier fade for instance; that one is used again
  // and not doubled.
  if (!object.GetComponent<AlphaGroup>()) object.AddComponent<AlphaGroup>();
  auto* fade = object.AddComponent<AlphaTween>();
  fade->from = from;
  fade->to = to;
  fade->duration = seconds;
  fade->delay = delay;
  fade->ease = Ease::OutCubic;
  // Disabled, so that building the widget does not start the fade; AddPop and AddSlide do the
  // same.
  fade->SetEnabled(false);
  return fade;
}

ScaleTween* AddPop(GameObject& object, float seconds) {
  auto* pop = object.AddComponent<ScaleTween>();
  // Only x and y grow; z stays 1 throughout.
  pop->from = {0.6f, 0.6f, 1};
  pop->to = {1, 1, 1};
  pop->duration = seconds;
  pop->ease = Ease::OutCubic;
  pop->SetEnabled(false);
  return pop;
}

// Both ends are given by the caller and taken as they are, with no anchor worked in as Node does
// for its position.
PositionTween* AddSlide(GameObject& object, Vec3 from, Vec3 to, float seconds) {
  auto* slide = object.AddComponent<PositionTween>();
  slide->from = from;
  slide->to = to;
  slide->duration = seconds;
  slide->ease = Ease::OutCubic;
  slide->SetEnabled(false);
  return slide;
}

void Show(GameObject& object, bool shown) { object.SetActive(shown); }

}  // namespace cw::content::ui
