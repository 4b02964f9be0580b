#pragma once
#include <array>
#include <memory>

#include "platform/render/material.h"

namespace cw::content {

// The materials of the driving worlds: a colour per surface, with small procedural textures where
// a flat colour would read as a void (grass, asphalt, façades). Made once per world build.
struct WorldPalette {
  std::shared_ptr<Material> grass, asphalt, marking, kerbLine, sidewalk, plaza, concrete, water, sand, dirt;
  std::array<std::shared_ptr<Material>, 5> facades;  // window grids in several colours
  std::shared_ptr<Material> roof, trunk, leaves, lampPost, lampGlow, barrier, rampRed, rampYellow, rampBlue, container,
      tntRed, gate, coin, diamond, checkpoint, boost, gravity, shopSign;

  static WorldPalette Make();
};

}  // namespace cw::content
