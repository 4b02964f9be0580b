#pragma once
#include <memory>

#include "platform/core/math.h"

namespace cw {
class Resources;
class Texture;
}  // namespace cw

namespace cw::content::ui {

// The interface art, painted in code from signed distances (sdf_painter.h) and shared through the
// resources under "UI/Kit/…". Sprites are white unless marked coloured, so an image's colour
// tints them.

// How a rounded rectangle's edges end: antialiased over their outermost texel into transparent
// black (the garage's softer, darker-rimmed look), or solid to the edge and antialiased into
// transparent white at the corners (the market's and the calendar's crisper look).
enum class PanelEdge { Soft, Solid };
// A rounded rectangle for a widget of `size` canvas units (painted at half that in texels, so the
// corners keep their shape); with `border` > 0 only an outline that wide.
std::shared_ptr<Texture> RoundedRect(Resources& resources, Vec2 size, float radius, float border = 0,
                                     PanelEdge edge = PanelEdge::Soft);
std::shared_ptr<Texture> Disc(Resources& resources);
// A ring `ringWidth` thick, as a fraction of the diameter.
std::shared_ptr<Texture> Ring(Resources& resources, float ringWidth);
// Alpha 1 at the top fading to 0 at the bottom (bars over the 3D view).
std::shared_ptr<Texture> VerticalFade(Resources& resources);
// A soft dark edge round a clear centre, over the whole screen (coloured).
std::shared_ptr<Texture> Vignette(Resources& resources);
// The calendar's tick: a green rounded tile of `size` canvas units with a white tick (coloured).
std::shared_ptr<Texture> TickTile(Resources& resources, Vec2 size, float radius);

enum class Icon {
  Coin,  // coloured
  Gem,   // coloured
  Lock,
  ChevronLeft,
  ChevronRight,
  Gear,
  Power,
  Back,
  Play,
  Star,
  Plus,
  Minus,
  Check,
  Warning,
  Eye,
  Car,
  Wrench,
  Brush,
  Flag,
  Engine,
  Turbo,
  Tyre,
  Gearbox,
  Nitro,
  Spring,
  // The market's and calendar's set.
  TickBadge,  // coloured: a white tick on a green disc
  Padlock,    // coloured
  Diamond,    // coloured
  Cash,       // coloured: a gold coin
  CarSide,    // a car in profile with dark windows and wheels
  Close,
};
// 128 × 128 texels.
std::shared_ptr<Texture> IconSprite(Resources& resources, Icon icon);

}  // namespace cw::content::ui
