#pragma once
// The content UI kit: every screen's widgets are built from these (the garage, the market and the
// calendar, the start-up pages, the test HUDs; the driving HUD, the customisation screens, the race
// UI and the shops too). Positions and sizes are canvas units (1920 × 1080 reference, y up), from
// the anchor point of the parent. Texts and panels are described by a layout, as buttons are:
//
//   using namespace cw::content::ui;
//   Image* card = Panel(parent, {.name = "Card", .size = {420, 300}, .color = palette::kPanel});
//   Text(card->gameObject(), {.name = "Title", .text = "ENGINE", .position = {0, 110}, .size = {400, 50},
//                             .fontSize = 34, .bold = true});
//   ActionButton(card->gameObject(),
//                {.name = "Buy", .caption = "BUY", .position = {0, -100}, .style = ButtonStyle::Primary},
//                controller, "UpgradeEngine");
//
// Art (rounded panels, discs, icons) comes from ui_sprites.h, painted once and shared through the
// scene's resources.
#include <optional>
#include <string>

#include "content/ui/ui_sprites.h"
#include "platform/core/math.h"
#include "platform/core/operations.h"
#include "platform/ui/label.h"

namespace cw {
class AlphaTween;
class Button;
class GameObject;
class Image;
class PositionTween;
class Resources;
class ScaleTween;
class Scene;
class Slider;
class Texture;
}  // namespace cw

namespace cw::content::ui {

namespace palette {
inline constexpr Color kPanel{0.07f, 0.08f, 0.1f, 0.9f};
inline constexpr Color kPanelLight{0.13f, 0.15f, 0.18f, 0.95f};
inline constexpr Color kPanelEdge{1, 1, 1, 0.08f};
inline constexpr Color kAccent{1.0f, 0.6f, 0.08f, 1};
inline constexpr Color kAccentDark{0.75f, 0.38f, 0.02f, 1};
inline constexpr Color kCyan{0.25f, 0.78f, 1.0f, 1};
inline constexpr Color kGreen{0.2f, 0.82f, 0.42f, 1};
inline constexpr Color kRed{0.9f, 0.22f, 0.2f, 1};
inline constexpr Color kText{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color kTextDim{0.62f, 0.66f, 0.74f, 1};
inline constexpr Color kShade{0, 0, 0, 0.62f};
inline constexpr Color kTrack{1, 1, 1, 0.1f};

// The market's and the calendar's windows: bluer, on a darker shade.
namespace market {
inline constexpr Color kDim{0, 0, 0, 0.72f};
inline constexpr Color kWindow{0.10f, 0.12f, 0.17f, 0.98f};
inline constexpr Color kHeader{0.15f, 0.18f, 0.26f, 1};
inline constexpr Color kCard{0.17f, 0.20f, 0.28f, 1};
inline constexpr Color kText{0.95f, 0.96f, 0.98f, 1};
inline constexpr Color kSoftText{0.68f, 0.72f, 0.80f, 1};
inline constexpr Color kGreen{0.18f, 0.70f, 0.38f, 1};
inline constexpr Color kGrey{0.36f, 0.40f, 0.48f, 1};
inline constexpr Color kGold{1.0f, 0.78f, 0.22f, 1};
inline constexpr Color kDiamond{0.45f, 0.88f, 1.0f, 1};
}  // namespace market
}  // namespace palette

// Where a widget hangs on its parent: anchor point and its own pivot, as fractions.
struct Anchor {
  Vec2 point{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};
inline constexpr Anchor kCentre{};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}};

// Where the kit's art is shared: the resources of the scene `object` is in or, for a template
// (which is in no scene), those a TemplateResources scope names while the template is built.
Resources& ResourcesOf(const GameObject& object);
class TemplateResources {
 public:
  explicit TemplateResources(Resources& resources);
  ~TemplateResources();
  TemplateResources(const TemplateResources&) = delete;
  TemplateResources& operator=(const TemplateResources&) = delete;

 private:
  Resources* previous_;
};

// A scene's root canvas.
GameObject* CanvasRoot(Scene& scene, std::string name);
// An empty widget (a group or a pivot).
GameObject* Node(GameObject& parent, std::string name, Vec2 position, Vec2 size, Anchor anchor = kCentre);
// A widget filling its parent.
GameObject* FullScreen(GameObject& parent, std::string name);
// A full-screen colour that also takes the touches meant for what lies under a dialog.
Image* Shade(GameObject& parent, Color color = palette::kShade, std::string name = "Shade");

struct PanelLayout {
  std::string name{};
  Vec2 position{};
  Vec2 size{};
  Color color = palette::kPanel;
  float radius = 18;  // 0: square corners, no sprite
  float border = 0;   // > 0: only an outline this wide
  PanelEdge edge = PanelEdge::Soft;
  Anchor anchor = kCentre;
};
Image* Panel(GameObject& parent, const PanelLayout& layout);

struct TextLayout {
  std::string name{};
  std::string text{};
  Vec2 position{};
  Vec2 size{};
  float fontSize = 32;
  Color color = palette::kText;
  bool bold = false;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  Anchor anchor = kCentre;
  bool wrap = true;  // off: one line, overflowing
};
Label* Text(GameObject& parent, const TextLayout& layout);

// An icon `size` units square (no touches).
Image* IconImage(GameObject& parent, std::string name, Icon icon, Vec2 position, float size,
                 Color color = Color::White(), Anchor anchor = kCentre);
// A top bar's currency pill `rightOffset` from the bar's right edge: the currency's icon and its
// amount, one line (returned), leaving `amountMargin` free at the pill's right end.
Label* CurrencyPill(GameObject& bar, std::string name, Icon icon, float rightOffset, float width,
                    float amountMargin = 20);
// A picture of `texture` that takes no touches.
GameObject* Picture(GameObject& parent, std::string name, std::shared_ptr<Texture> texture, Vec2 position, Vec2 size,
                    Anchor anchor = kCentre);

enum class ButtonStyle { Primary, Secondary, Ghost, Danger, Success };
struct ButtonLayout {
  std::string name{};
  std::string caption{};
  Vec2 position{};
  Vec2 size{220, 84};
  ButtonStyle style = ButtonStyle::Secondary;
  Anchor anchor = kCentre;
  float fontSize = 30;
  bool hasIcon = false;
  Icon icon = Icon::Play;
  // Overrides of the style's look.
  std::optional<Color> face{};
  std::optional<Color> captionColor{};
  float radius = 16;
  PanelEdge edge = PanelEdge::Soft;
};
// A button that calls `operation` (with `argument`) on `target`'s components when clicked.
Button* ActionButton(GameObject& parent, const ButtonLayout& layout, GameObject& target, std::string operation,
                     OpArg argument = {});
// A round icon button.
Button* IconButton(GameObject& parent, std::string name, Icon icon, Vec2 position, float size, GameObject& target,
                   std::string operation, OpArg argument = {}, Anchor anchor = kCentre);

// The accent frame over a choice `size` units large that marks it chosen: a child named "Chosen",
// hidden, that takes no touches (a toggle's checkmark, or shown by the controller).
GameObject* ChosenFrame(GameObject& choice, Vec2 size);

// A bar: its track and a horizontally filled image on it; returns the fill.
Image* Bar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color, Anchor anchor = kCentre);
// A slider with track, fill and handle, sending its value to `operation` on `target` when moved.
Slider* SliderControl(GameObject& parent, std::string name, Vec2 position, Vec2 size, GameObject& target,
                      std::string operation);

// Pop-up animations, disabled until something (TheManager's tween triggers) restarts them.
AlphaTween* AddFade(GameObject& object, float from, float to, float seconds, float delay = 0);
ScaleTween* AddPop(GameObject& object, float seconds = 0.28f);
PositionTween* AddSlide(GameObject& object, Vec3 from, Vec3 to, float seconds = 0.35f);

// Shows (true) or hides.
void Show(GameObject& object, bool shown);

}  // namespace cw::content::ui
