#pragma once
#include <string>

#include "content/garage/garage_sprites.h"
#include "platform/core/math.h"
#include "platform/core/operations.h"
#include "platform/ui/label.h"

namespace cw {
class AlphaTween;
class Button;
class GameObject;
class Image;
class PositionTween;
class ScaleTween;
class Slider;
}  // namespace cw

namespace cw::content::garage_ui {

// The garage's look: colours and the widget builders every panel is made of. Positions and sizes
// are canvas units (1920 × 1080 reference, y up) from the anchor point of the parent.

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

// An empty widget (a group or a pivot).
GameObject* Node(GameObject& parent, std::string name, Vec2 position, Vec2 size, Anchor anchor = kCentre);
// A widget filling its parent.
GameObject* FullScreen(GameObject& parent, std::string name);
// A rounded panel in `color`.
Image* Panel(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius = 18,
             Anchor anchor = kCentre);
// A full-screen shade that also takes the touches meant for what lies under a dialog.
Image* Shade(GameObject& parent, Color color = palette::kShade);
Label* Text(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, float fontSize,
            Color color = palette::kText, bool bold = false, TextAlignment alignment = TextAlignment::MiddleCenter,
            Anchor anchor = kCentre);
Image* IconImage(GameObject& parent, std::string name, garage_sprites::Icon icon, Vec2 position, float size,
                 Color color = Color::White(), Anchor anchor = kCentre);

enum class ButtonStyle { Primary, Secondary, Ghost, Danger, Success };
struct ButtonLayout {
  std::string name;
  std::string caption;
  Vec2 position;
  Vec2 size{220, 84};
  ButtonStyle style = ButtonStyle::Secondary;
  Anchor anchor = kCentre;
  float fontSize = 30;
  bool hasIcon = false;
  garage_sprites::Icon icon = garage_sprites::Icon::Play;
};
// A button that calls `operation` (with `argument`) on `target`'s components when clicked.
Button* ActionButton(GameObject& parent, const ButtonLayout& layout, GameObject& target, std::string operation,
                     OpArg argument = {});
// A round icon button.
Button* IconButton(GameObject& parent, std::string name, garage_sprites::Icon icon, Vec2 position, float size,
                   GameObject& target, std::string operation, OpArg argument = {}, Anchor anchor = kCentre);

// A bar: its track and a horizontally filled image on it; returns the fill.
Image* Bar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color, Anchor anchor = kCentre);
// A slider with track, fill and handle, sending its value to `operation` on `target` when moved.
Slider* SliderControl(GameObject& parent, std::string name, Vec2 position, Vec2 size, GameObject& target,
                      std::string operation);

// The pop-up animations TheManager's tween triggers restart.
AlphaTween* AddFade(GameObject& object, float from, float to, float seconds, float delay = 0);
ScaleTween* AddPop(GameObject& object, float seconds = 0.28f);
PositionTween* AddSlide(GameObject& object, Vec3 from, Vec3 to, float seconds = 0.35f);

// Shows (true) or hides.
void Show(GameObject& object, bool shown);

}  // namespace cw::content::garage_ui
