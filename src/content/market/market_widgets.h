#pragma once
#include <string>

#include "content/market/market_sprites.h"
#include "platform/core/math.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class Image;
class Label;
class Resources;
}  // namespace cw

namespace cw::content {

// The look shared by the market and the calendar.
namespace market_style {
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
}  // namespace market_style

// Widget builders in canvas units; `at` is the centre, from the parent's centre.
GameObject* AddRect(GameObject& parent, std::string name, Vec2 at, Vec2 size);
// Fills the parent.
GameObject* AddStretched(GameObject& parent, std::string name);
// A solid colour or, with a radius, a rounded panel.
Image* AddPanel(Resources& resources, GameObject& parent, std::string name, Vec2 at, Vec2 size, Color color,
                float radius = 0);
Image* AddIcon(Resources& resources, GameObject& parent, std::string name, MarketIcon icon, Vec2 at, Vec2 size,
               Color tint = {1, 1, 1, 1});
Label* AddText(GameObject& parent, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize,
               bool bold = false, Color color = market_style::kText);
// A rounded button with a caption, calling `operation` on `target`'s components when clicked.
Button* AddButton(Resources& resources, GameObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size,
                  Color color, GameObject& target, std::string operation, OpArg argument = {});

}  // namespace cw::content
