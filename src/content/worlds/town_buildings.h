#pragma once
#include "content/worlds/static_world_builder.h"
#include "content/worlds/world_palette.h"
#include "platform/core/random.h"

namespace cw::content {

// The buildings of the open world, drawn through the static builder with the palette's shared
// materials, each with a box collider of its footprint.

// A town building on a lot: façade, roof parapet with roof units (a set-back top on tall ones)
// and a street-level row of shop fronts with awnings on each side in `streetSides` (bits: +x, −x,
// +z, −z).
void AddTownBuilding(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 at, Vec3 size,
                     unsigned streetSides);
// A house with a gable roof.
void AddHouse(StaticWorldBuilder& world, const WorldPalette& p, Random& random, Vec3 at, Vec3 size);
// The tuning shop's workshop (roll-up doors, sign) and the car dealer's glass showroom, in the lot
// behind their entrance; `facing` is the unit direction from the building to the street.
void AddTuningShopExterior(StaticWorldBuilder& world, const WorldPalette& p, Vec3 at, Vec3 facing);
void AddCarShopExterior(StaticWorldBuilder& world, const WorldPalette& p, Vec3 at, Vec3 facing);

}  // namespace cw::content
