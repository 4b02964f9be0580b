#pragma once
#include "platform/core/math.h"
#include "platform/resources/asset.h"

namespace cw::content {

// How a top-down map picture (content/maps) was framed, filled in when its pixels are drawn, so
// the driving map view can put its icons on the places the picture shows.
struct MapPictureFrame : Asset {
  using Asset::Asset;
  Vec2 centre{};              // the world (x, z) at the picture's centre
  float pixelsPerMetre = 0;   // 0 until the picture is drawn
  int width = 0, height = 0;  // pixels
  bool drawn() const { return pixelsPerMetre > 0; }
};

}  // namespace cw::content
