#pragma once
#include <memory>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace cw::content::garage_sprites {

// The garage's interface art, drawn from signed distances so every edge is smooth. Sprites are
// white unless said otherwise, so an image's colour tints them; each is made once and shared.

// A rounded rectangle of `size` canvas units (drawn at half that in texels, so the corners keep
// their shape); with `border` > 0 only an outline that wide.
std::shared_ptr<Texture> RoundedRect(Vec2 size, float radius, float border = 0);
// A disc, or a ring `ringWidth` thick (fractions of the diameter).
std::shared_ptr<Texture> Disc();
std::shared_ptr<Texture> Ring(float ringWidth);
// Alpha 1 at the top fading to 0 at the bottom (bars over the 3D view).
std::shared_ptr<Texture> VerticalFade();
// A soft dark edge round a clear centre, over the whole screen.
std::shared_ptr<Texture> Vignette();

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
};
std::shared_ptr<Texture> IconSprite(Icon icon);

}  // namespace cw::content::garage_sprites
