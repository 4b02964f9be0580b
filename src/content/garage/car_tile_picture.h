#pragma once
#include <memory>
#include <string_view>

#include "platform/core/math.h"

namespace cw {
class Resources;
class Texture;
}  // namespace cw

namespace cw::content {

// A car-list tile's picture, drawn on the CPU from the car's own model (its shown meshes in a
// three-quarter view, flat-lit, the body in `bodyColor`) the first time it is asked for and then
// shared through the resources ("UI/CarTiles/<id>"). Null when the catalogue has no model for `carId`.
std::shared_ptr<Texture> CarTilePicture(Resources& resources, std::string_view carId, Color bodyColor);

}  // namespace cw::content
