#pragma once
#include <memory>

#include "platform/core/math.h"

namespace cw {
class Resources;
class Texture;
}  // namespace cw

namespace cw::content {

// The market's and the calendar's artwork, drawn in code and shared through the resources
// ("UI/Market/…"). White shapes are tinted by the image's colour.
enum class MarketIcon { Tick, Lock, Diamond, Cash, Car, Close };

std::shared_ptr<Texture> MarketIconSprite(Resources& resources, MarketIcon icon);
// A white rounded rectangle for a widget of `size` canvas units (one texel per unit, so the
// corners stay round), with corners of `radius` units.
std::shared_ptr<Texture> RoundedSprite(Resources& resources, Vec2 size, float radius);
// The calendar's tick: a green rounded tile of `size` with a white tick in its middle.
std::shared_ptr<Texture> TickTileSprite(Resources& resources, Vec2 size, float radius);

}  // namespace cw::content
