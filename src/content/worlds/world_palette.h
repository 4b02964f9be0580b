#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/render/material.h"

namespace cw::content {

// The materials of the driving worlds: a colour per surface, with small procedural textures where
// a flat colour would read as a void (grass, asphalt, façades). Made once per world build.
struct WorldPalette {
  std::shared_ptr<Material> grass, asphalt, marking, kerbLine, sidewalk, plaza, concrete, water, sand, dirt;
  std::vector<std::shared_ptr<Material>> facades;      // window grids in several styles and colours
  std::vector<std::shared_ptr<Material>> shopFronts;   // street-level windows and doors
  std::vector<std::shared_ptr<Material>> awnings;      // striped, one colour each
  std::array<std::shared_ptr<Material>, 3> leafKinds;  // green, dark green, autumn
  std::shared_ptr<Material> roofTiles, kerb, zebra, chevron, rumble, mownGrass, crowd, standFrame, roofUnit, hedge,
      palmLeaves, skylineGlass, tuningSign, carShopSign, arenaSign;
  std::array<std::shared_ptr<Material>, 4> flags;
  std::vector<std::shared_ptr<Material>> adBoards;  // the stunt arena's advertising boards
  std::shared_ptr<Material> roof, trunk, leaves, lampPost, lampGlow, barrier, rampRed, rampYellow, rampBlue, container,
      tntRed, gate, coin, diamond, checkpoint, boost, gravity, shopSign;

  static WorldPalette Make();
};

}  // namespace cw::content
