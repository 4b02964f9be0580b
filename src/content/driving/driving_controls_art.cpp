/*
 * Paints the control pictures from distance-field shapes into textures cached by name. Each
 * function gives CachedTexture a key, a size and a painting step, which fills and cuts shapes in
 * order, so later ones act on what is already there. The painter's third number is pixels per
 * shape unit: 360 pixels at 180 run from −1 to 1. The pixel size is written twice, for the cache
 * and for the painter, and the two are kept equal.
 */
#include "content/driving/driving_controls_art.h"

#include <cmath>

#include "content/ui/sdf_painter.h"
#include "platform/render/texture.h"

namespace cw::content {

using namespace ui;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kShadeTone{1, 1, 1, 0.55f};
}  // namespace

std::shared_ptr<Texture> SteeringWheelSprite(Resources& resources) {
  return CachedTexture(resources, "UI/Driving/SteeringWheel", 360, 360, [] {
    SdfPainter p(360, 360, 180);  // shape units: −1…1
    p.Fill(RingAt({0, 0}, 0.86f, 0.12f), kWhite);
    // Three spokes: left, right and down, meeting at the hub.
    p.Fill(Union({Segment({-0.76f, 0.04f}, {0, 0}, 0.09f), Segment({0.76f, 0.04f}, {0, 0}, 0.09f),
                  Segment({0, -0.76f}, {0, 0}, 0.1f)}),
           kShadeTone);
    p.Fill(Circle({0, 0}, 0.24f), kWhite);
    p.Cut(Circle({0, 0}, 0.1f));
    // A mark at the top, so a turn shows even near the centre.
    p.Cut(Box({0, 0.86f}, {0.05f, 0.1f}, 0.02f));
    return p.Finish("SteeringWheel");
  });
}

std::shared_ptr<Texture> PedalSprite(Resources& resources) {
  return CachedTexture(resources, "UI/Driving/Pedal", 160, 256, [] {
    SdfPainter p(160, 256, 80);  // x −1…1, y −1.6…1.6
    p.Fill(Box({0, 0}, {0.94f, 1.54f}, 0.3f), kWhite);
    // Seven grooves in steps of 0.36 are centred from −1.08 to 1.08. Boxes take half sizes, so the
    // outermost groove ends at 1.14, inside the plate's 1.54.
    for (int k = -3; k <= 3; ++k) p.Cut(Box({0, k * 0.36f}, {0.66f, 0.06f}, 0.05f));
    return p.Finish("Pedal");
  });
}

std::shared_ptr<Texture> LeverSprite(Resources& resources) {
  return CachedTexture(resources, "UI/Driving/Lever", 128, 256, [] {
    SdfPainter p(128, 256, 64);  // x −1…1, y −2…2
    p.Fill(Segment({0, -1.6f}, {0, 1.1f}, 0.22f), kShadeTone);
    // The grip spans 0.8 to 1.9 and is painted after the shaft, so it covers the shaft's end at
    // 1.1.
    p.Fill(Box({0, 1.35f}, {0.46f, 0.55f}, 0.3f), kWhite);
    p.Fill(Circle({0, -1.6f}, 0.36f), kWhite);
    p.Cut(Box({0.22f, 1.35f}, {0.08f, 0.4f}, 0.05f));
    return p.Finish("Lever");
  });
}

std::shared_ptr<Texture> ArrowSprite(Resources& resources) {
  return CachedTexture(resources, "UI/Driving/Arrow", 128, 128, [] {
    SdfPainter p(128, 128, 64);
    // The shaft ends at −0.22 + 0.36 = 0.14, past the head's base at 0.02, so the two join without
    // a gap.
    p.Fill(Union({Box({-0.22f, 0}, {0.36f, 0.24f}, 0.06f),
                  Grown(Convex({{0.02f, -0.58f}, {0.66f, 0}, {0.02f, 0.58f}}), 0.05f)}),
           kWhite);
    return p.Finish("Arrow");
  });
}

std::shared_ptr<Texture> PhoneSprite(Resources& resources) {
  return CachedTexture(resources, "UI/Driving/Phone", 256, 128, [] {
    SdfPainter p(256, 128, 64);  // x −2…2, y −1…1
    p.Fill(Box({0, 0}, {1.8f, 0.86f}, 0.22f), kWhite);
    p.Cut(Box({0.08f, 0}, {1.46f, 0.66f}, 0.06f));
    p.Fill(Circle({-1.62f, 0}, 0.08f), kWhite);
    return p.Finish("Phone");
  });
}

}  // namespace cw::content
