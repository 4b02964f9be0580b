/*
 * Draws the interface's panels, discs, rings, fades and icons from shape formulas rather than
 * image files. Each public function works out a name and passes it with a painting lambda to
 * CachedTexture, which ties the sprite to a "UI/Kit/" key in the shared Resources. Most lambdas
 * build an SdfPainter, lay shapes down from back to front and return what Finish gives; the fade
 * and the vignette set their pixels directly instead. Icons take one of two painters that use
 * different coordinates, and the order of the Icon enum decides which.
 */
#include "content/ui/ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ui/sdf_painter.h"
#include "platform/render/texture.h"

namespace cw::content::ui {

namespace {

// PaintIcon's shapes scale with this value, but PaintMarketIcon's coordinates are literal texels
// on a 128 grid, so changing it would leave those drawings off-centre or cropped.
constexpr int kIconPixels = 128;

constexpr Color kWhite = Color::White();
// The gold shades serve both Coin and Cash; the gem shades serve only Gem, as Diamond carries its
// own blues.
constexpr Color kGold{1.0f, 0.77f, 0.18f, 1};
constexpr Color kGoldDark{0.8f, 0.52f, 0.05f, 1};
constexpr Color kGoldLight{1.0f, 0.9f, 0.5f, 1};
constexpr Color kGem{0.35f, 0.85f, 1.0f, 1};
constexpr Color kGemDark{0.1f, 0.5f, 0.85f, 1};
constexpr Color kGemLight{0.8f, 0.97f, 1.0f, 1};

// Coordinates run from -1 to 1 with the origin in the middle and y upwards, at 64 texels a unit.
// Later calls paint over or cut into earlier ones, so the order within a case matters.
void PaintIcon(SdfPainter& p, Icon icon) {
  switch (icon) {
    case Icon::Coin:
      // Each smaller disc covers the middle of the one before: 0.8 over 0.92 leaves a dark rim
      // 0.12 wide, about 8 texels.
      p.Fill(Circle({0, 0}, 0.92f), kGoldDark);
      p.Fill(Circle({0, 0}, 0.8f), kGold);
      p.Fill(RingAt({0, 0}, 0.62f, 0.05f), kGoldDark);
      p.Fill(Union({Segment({0, -0.36f}, {0, 0.36f}, 0.1f), Segment({-0.22f, 0}, {0.22f, 0}, 0.08f)}), kGoldDark);
      p.Fill(Circle({-0.32f, 0.38f}, 0.12f), kGoldLight);
      return;
    case Icon::Gem: {
      std::vector<Vec2> outline{{0, -0.85f}, {0.85f, 0.25f}, {0.5f, 0.68f}, {-0.5f, 0.68f}, {-0.85f, 0.25f}};
      p.Fill(Convex(outline), kGemDark);
      p.Fill(Convex({{0, -0.62f}, {0.62f, 0.25f}, {0.38f, 0.52f}, {-0.38f, 0.52f}, {-0.62f, 0.25f}}), kGem);
      p.Fill(Convex({{-0.62f, 0.25f}, {0.62f, 0.25f}, {0.38f, 0.52f}, {-0.38f, 0.52f}}), kGemLight);
      p.Fill(Union({Segment({-0.2f, 0.25f}, {0, -0.6f}, 0.035f), Segment({0.2f, 0.25f}, {0, -0.6f}, 0.035f)}),
             kGemDark);
      return;
    }
    case Icon::Lock:
      p.Fill(Box({0, -0.28f}, {0.62f, 0.48f}, 0.14f), kWhite);
      // The box spans y 0.2 to 1.2, so only the upper half of the ring survives as the shackle's
      // arch.
      p.Fill(Intersect(RingAt({0, 0.22f}, 0.38f, 0.11f), Box({0, 0.7f}, {1, 0.5f}, 0)), kWhite);
      // The legs stand at x ±0.38, the ring's radius, so they continue the arch. They end at y 0,
      // below the body's top edge at 0.2, which leaves no gap.
      p.Fill(Union({Segment({-0.38f, 0.22f}, {-0.38f, 0.0f}, 0.11f), Segment({0.38f, 0.22f}, {0.38f, 0.0f}, 0.11f)}),
             kWhite);
      // The keyhole has to be cut after the body is filled, since a later fill would close it
      // again.
      p.Cut(Union({Circle({0, -0.2f}, 0.12f), Segment({0, -0.2f}, {0, -0.48f}, 0.06f)}));
      return;
    case Icon::ChevronLeft:
      p.Fill(Union({Segment({0.28f, 0.62f}, {-0.3f, 0}, 0.14f), Segment({-0.3f, 0}, {0.28f, -0.62f}, 0.14f)}), kWhite);
      return;
    case Icon::ChevronRight:
      p.Fill(Union({Segment({-0.28f, 0.62f}, {0.3f, 0}, 0.14f), Segment({0.3f, 0}, {-0.28f, -0.62f}, 0.14f)}), kWhite);
      return;
    case Icon::Gear: {
      std::vector<Sdf> parts{Circle({0, 0}, 0.56f)};
      // Eight teeth at 45° steps close the circle. Each spans 0.46 to 0.86 from the centre, so its
      // foot is buried in the 0.56 hub.
      for (int i = 0; i < 8; ++i) parts.push_back(Rotated(Box({0, 0.66f}, {0.13f, 0.2f}, 0.04f), i * 45.0f));
      p.Fill(Subtract(Union(parts), Circle({0, 0}, 0.24f)), kWhite);
      return;
    }
    case Icon::Power:
      // The wedge widens upwards and opens the ring at the top, leaving room for the upright bar
      // filled next.
      p.Fill(
          Subtract(RingAt({0, -0.05f}, 0.58f, 0.11f), Convex({{-0.32f, 0.2f}, {0.32f, 0.2f}, {0.5f, 1}, {-0.5f, 1}})),
          kWhite);
      p.Fill(Segment({0, 0.05f}, {0, 0.78f}, 0.11f), kWhite);
      return;
    case Icon::Back:
      p.Fill(Union({Segment({-0.6f, 0}, {0.62f, 0}, 0.12f), Segment({-0.6f, 0}, {-0.12f, 0.48f}, 0.12f),
                    Segment({-0.6f, 0}, {-0.12f, -0.48f}, 0.12f)}),
             kWhite);
      return;
    case Icon::Play:
      // Taking 0.06 off the distance moves the outline out by that much and rounds the corners, so
      // the tip at x 0.62 reaches 0.68.
      p.Fill([](Vec2 q) { return Convex({{-0.32f, -0.62f}, {0.62f, 0}, {-0.32f, 0.62f}})(q) - 0.06f; }, kWhite);
      return;
    case Icon::Star:
      p.Fill(Star(0.9f, 0.45f), kWhite);
      return;
    case Icon::Plus:
      p.Fill(Union({Segment({-0.6f, 0}, {0.6f, 0}, 0.15f), Segment({0, -0.6f}, {0, 0.6f}, 0.15f)}), kWhite);
      return;
    case Icon::Minus:
      p.Fill(Segment({-0.6f, 0}, {0.6f, 0}, 0.15f), kWhite);
      return;
    case Icon::Check:
      p.Fill(
          Union({Segment({-0.62f, 0.02f}, {-0.18f, -0.45f}, 0.14f), Segment({-0.18f, -0.45f}, {0.66f, 0.52f}, 0.14f)}),
          kWhite);
      return;
    case Icon::Warning:
      p.Fill([](Vec2 q) { return Convex({{-0.82f, -0.68f}, {0.82f, -0.68f}, {0, 0.78f}})(q) - 0.08f; }, kWhite);
      p.Cut(Union({Segment({0, 0.32f}, {0, -0.18f}, 0.09f), Circle({0, -0.44f}, 0.1f)}));
      return;
    case Icon::Eye:
      // Two unit circles shifted by 0.55 overlap in a lens 0.45 high either side of the middle and
      // about 0.84 wide either side.
      p.Fill(Intersect(Circle({0, -0.55f}, 1.0f), Circle({0, 0.55f}, 1.0f)), kWhite);
      p.Cut(Circle({0, 0}, 0.34f));
      // The pupil comes after the cut, which would otherwise erase it; a clear band from 0.2 to
      // 0.34 is left around it.
      p.Fill(Circle({0, 0}, 0.2f), kWhite);
      return;
    case Icon::Car:
      p.Fill(Union({Box({0, -0.12f}, {0.9f, 0.24f}, 0.14f), Box({-0.06f, 0.24f}, {0.48f, 0.22f}, 0.16f)}), kWhite);
      // The arches are cut at 0.27 and the wheels filled at 0.19, so a clear gap of 0.08 separates
      // each wheel from the body.
      p.Cut(Union({Circle({-0.5f, -0.38f}, 0.27f), Circle({0.5f, -0.38f}, 0.27f)}));
      p.Fill(Union({Circle({-0.5f, -0.38f}, 0.19f), Circle({0.5f, -0.38f}, 0.19f)}), kWhite);
      return;
    case Icon::Wrench:
      p.Fill(Union({Segment({-0.6f, -0.6f}, {0.2f, 0.2f}, 0.13f),
                    Subtract(Circle({0.38f, 0.38f}, 0.36f), Rotated(Box({0.62f, 0.62f}, {0.13f, 0.3f}, 0.02f), 0))}),
             kWhite);
      p.Cut(Rotated(Box({0, 0.76f}, {0.12f, 0.24f}, 0.03f), -45));
      return;
    case Icon::Brush:
      p.Fill(Union({Segment({-0.55f, -0.62f}, {0.05f, -0.02f}, 0.11f),
                    Rotated(Box({0, 0.5f}, {0.26f, 0.3f}, 0.12f), -45)}),
             kWhite);
      return;
    case Icon::Flag:
      p.Fill(Segment({-0.55f, -0.8f}, {-0.55f, 0.75f}, 0.08f), kWhite);
      p.Fill(Box({0.12f, 0.38f}, {0.6f, 0.36f}, 0.05f), kWhite);
      // Three openings, two in the upper row and one between them in the lower, give the chequered
      // look.
      p.Cut(Union({Box({-0.2f, 0.56f}, {0.17f, 0.17f}, 0), Box({0.14f, 0.21f}, {0.17f, 0.17f}, 0),
                   Box({0.48f, 0.56f}, {0.14f, 0.17f}, 0)}));
      return;
    case Icon::Engine:
      // The second triangle is the first with both signs flipped, a half turn about the centre;
      // the small middle quad joins the two halves of the bolt.
      p.Fill(Union({Convex({{-0.12f, 0.86f}, {-0.58f, -0.06f}, {0.1f, -0.06f}}),
                    Convex({{0.12f, -0.86f}, {0.58f, 0.06f}, {-0.1f, 0.06f}}),
                    Convex({{-0.1f, -0.06f}, {0.1f, -0.06f}, {0.1f, 0.06f}, {-0.1f, 0.06f}})}),
             kWhite);
      return;
    case Icon::Turbo: {
      std::vector<Sdf> blades;
      // Each blade starts about 0.16 from the centre, at the hub's edge, and its rounded end
      // reaches about 0.71, inside the ring's band of 0.65 to 0.83, so all the parts connect.
      for (int i = 0; i < 6; ++i) blades.push_back(Rotated(Segment({0.1f, 0.12f}, {0.42f, 0.46f}, 0.09f), i * 60.0f));
      p.Fill(RingAt({0, 0}, 0.74f, 0.09f), kWhite);
      p.Fill(Union(blades), kWhite);
      p.Fill(Circle({0, 0}, 0.16f), kWhite);
      return;
    }
    case Icon::Tyre: {
      std::vector<Sdf> treads;
      // Twelve grooves at 30° steps. Each runs from 0.70 to 0.94, past the tyre's 0.86 edge, so it
      // opens outwards instead of leaving a hole.
      for (int i = 0; i < 12; ++i) treads.push_back(Rotated(Box({0, 0.82f}, {0.07f, 0.12f}, 0.02f), i * 30.0f));
      p.Fill(Subtract(Circle({0, 0}, 0.86f), Union(treads)), kWhite);
      p.Cut(Circle({0, 0}, 0.46f));
      p.Fill(RingAt({0, 0}, 0.3f, 0.07f), kWhite);
      p.Fill(Circle({0, 0}, 0.1f), kWhite);
      return;
    }
    case Icon::Gearbox:
      p.Fill(Union({Segment({-0.52f, -0.55f}, {-0.52f, 0.55f}, 0.09f), Segment({0, -0.55f}, {0, 0.55f}, 0.09f),
                    Segment({0.52f, -0.55f}, {0.52f, 0.55f}, 0.09f), Segment({-0.52f, 0}, {0.52f, 0}, 0.09f)}),
             kWhite);
      p.Fill(Union({Circle({-0.52f, 0.62f}, 0.17f), Circle({0, 0.62f}, 0.17f), Circle({0.52f, 0.62f}, 0.17f),
                    Circle({-0.52f, -0.62f}, 0.17f), Circle({0, -0.62f}, 0.17f), Circle({0.52f, -0.62f}, 0.17f)}),
             kWhite);
      return;
    case Icon::Nitro:
      p.Fill(Union({Box({0, -0.2f}, {0.34f, 0.6f}, 0.22f), Box({0, 0.5f}, {0.14f, 0.16f}, 0.03f),
                    Box({0, 0.7f}, {0.26f, 0.07f}, 0.03f)}),
             kWhite);
      p.Cut(Box({0, -0.2f}, {0.2f, 0.08f}, 0.03f));
      return;
    case Icon::Spring: {
      std::vector<Sdf> coil{Segment({-0.5f, -0.78f}, {0.5f, -0.78f}, 0.08f),
                            Segment({-0.5f, 0.78f}, {0.5f, 0.78f}, 0.08f)};
      const int turns = 5;
      // Each turn climbs 1.28 / 5 = 0.256, going right over the first half and back left over the
      // second. The first runs from y -0.64 through -0.512 to -0.384, and the last ends at 0.64,
      // where its stroke touches the top bar's.
      for (int i = 0; i < turns; ++i) {
        float y0 = -0.64f + i * 1.28f / turns, y1 = y0 + 1.28f / turns;
        coil.push_back(Segment({-0.42f, y0}, {0.42f, (y0 + y1) / 2}, 0.08f));
        coil.push_back(Segment({0.42f, (y0 + y1) / 2}, {-0.42f, y1}, 0.08f));
      }
      p.Fill(Union(coil), kWhite);
      return;
    }
    default:  // the market's set, painted in texels below
      return;
  }
}

// The market's set, drawn in texels (origin at the corner, 128 across).
constexpr Vec2 kMid{kIconPixels / 2.0f, kIconPixels / 2.0f};

// One unit is one texel here and y still points up, so shapes are placed around kMid (64, 64)
// instead of zero.
void PaintMarketIcon(SdfPainter& p, Icon icon) {
  switch (icon) {
    case Icon::TickBadge:
      p.Fill(Circle(kMid, 62), {0.16f, 0.72f, 0.36f, 1});
      p.Fill(Union({Segment({30, 66}, {54, 40}, 9), Segment({54, 40}, {100, 90}, 9)}), kWhite);
      return;
    case Icon::Padlock: {
      Sdf body = Box({64, 44}, {42, 34}, 10);
      Sdf ring = RingAt({64, 80}, 25, 8);
      Sdf legs = Union({Segment({39, 60}, {39, 80}, 8), Segment({89, 60}, {89, 80}, 8)});
      // Above y 80 the ring gives the distance, below it the legs do. Both give the same value at
      // y 80, because the legs stand at 64 ± 25 with the ring's half-thickness of 8, so no seam
      // shows.
      Sdf shackle = [=](Vec2 q) { return q.y >= 80 ? ring(q) : legs(q); };
      p.Fill(Union({body, shackle}), {0.82f, 0.85f, 0.9f, 1});
      p.FillMasked(Union({Circle({64, 50}, 8), Box({64, 36}, {4, 12}, 2)}), body, {0.25f, 0.28f, 0.34f, 1});
      return;
    }
    case Icon::Diamond: {
      Sdf gem = Convex({{20, 84}, {64, 18}, {108, 84}, {84, 108}, {44, 108}});
      p.Fill(gem, {0.33f, 0.8f, 1.0f, 1});
      p.Fill(Intersect(Convex({{20, 84}, {108, 84}, {84, 108}, {44, 108}}), gem), {0.7f, 0.95f, 1, 1}, 0.8f);
      p.Fill(Intersect(Convex({{20, 84}, {64, 18}, {64, 84}}), gem), {0.55f, 0.9f, 1, 1}, 0.7f);
      // The facet lines end on the gem's corners and edges, where their round ends would stick
      // out; the gem as mask trims them.
      p.FillMasked(Union({Segment({20, 84}, {108, 84}, 1.5f), Segment({44, 84}, {64, 18}, 1.2f),
                          Segment({84, 84}, {64, 18}, 1.2f)}),
                   gem, {0.12f, 0.45f, 0.7f, 1}, 0.6f);
      return;
    }
    case Icon::Cash:
      p.Fill(Circle(kMid, 60), kGoldDark);
      p.Fill(Circle(kMid, 52), kGold);
      p.Fill(Union({RingAt(kMid, 38, 3.5f), Box(kMid, {6, 22}, 3)}), kGoldDark);
      p.Fill(Circle({40, 88}, 8), kGoldLight);
      return;
    case Icon::CarSide:
      p.Fill(Union({Box({64, 52}, {58, 16}, 10), Convex({{26, 62}, {100, 62}, {84, 90}, {44, 90}})}), kWhite);
      // The windows stop at x 62 and start again at 67, leaving a 5-texel pillar of body colour.
      p.Fill(
          Union({Convex({{36, 66}, {62, 66}, {62, 84}, {47, 84}}), Convex({{67, 66}, {92, 66}, {81, 84}, {67, 84}})}),
          {0.2f, 0.22f, 0.28f, 1});
      for (float x : {34.0f, 94.0f}) {
        p.Fill(Circle({x, 36}, 15), {0.12f, 0.12f, 0.14f, 1});
        p.Fill(Circle({x, 36}, 7), {0.75f, 0.77f, 0.8f, 1});
      }
      return;
    case Icon::Close:
      p.Fill(Union({Segment({36, 36}, {92, 92}, 8), Segment({36, 92}, {92, 36}, 8)}), kWhite);
      return;
    default:
      return;
  }
}

// Depends on the enum's order: the icons painted in texels must stay from TickBadge onwards and
// the others before it. An icon on the wrong side reaches a painter with no case for it and comes
// out blank.
bool IsMarketIcon(Icon icon) { return icon >= Icon::TickBadge; }

std::string Key(const std::string& what) { return "UI/Kit/" + what; }

}  // namespace

std::shared_ptr<Texture> RoundedRect(Resources& resources, Vec2 size, float radius, float border, PanelEdge edge) {
  // Half the canvas size, rounded up and at least 4 texels, so 99 and 100 units both give 50.
  const int w = std::max(4, static_cast<int>(std::ceil(size.x * 0.5f)));
  const int h = std::max(4, static_cast<int>(std::ceil(size.y * 0.5f)));
  // The radius is halved like the size, then held to half the shorter side. A 100 by 40 panel with
  // radius 60 is 50 by 20 texels, and its radius drops from 30 to 10, which makes a pill.
  const float r = std::min(radius * 0.5f, std::min(w, h) * 0.5f);
  const float b = border * 0.5f;
  // The key is built from the halved and limited values, so requests that come to the same texels
  // share one texture.
  std::string key =
      "Rect " + std::to_string(w) + "x" + std::to_string(h) + " r" + std::to_string(r) + " b" + std::to_string(b);
  // A soft edge pulls the box in by half a texel, so its antialiasing falls inside the texture
  // instead of being cut off at the border.
  const float inset = edge == PanelEdge::Soft ? 0.5f : 0.0f;
  if (edge == PanelEdge::Solid) key += " solid";
  return CachedTexture(resources, Key(key), w, h, [=] {
    SdfPainter p(w, h, 1);
    if (edge == PanelEdge::Solid) p.Clear({1, 1, 1, 0});
    Sdf box = Box({0, 0}, {w * 0.5f - inset, h * 0.5f - inset}, r);
    if (b > 0) {
      p.Fill(
          [=](Vec2 q) {
            // The distance is negative inside the box, and the larger of the two terms keeps only
            // the band from 0 to -b. With b 2, a point at -1 gives -1 and is painted, while one at
            // -5 gives 3 and stays clear.
            float d = box(q);
            return std::max(d, -(d + b));
          },
          kWhite);
    } else {
      p.Fill(box, kWhite);
    }
    return p.Finish("UIRect");
  });
}

std::shared_ptr<Texture> Disc(Resources& resources) {
  return CachedTexture(resources, Key("Disc"), kIconPixels, kIconPixels, [] {
    SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
    // 0.98 rather than 1 leaves a little over a texel for the smooth edge.
    p.Fill(Circle({0, 0}, 0.98f), kWhite);
    return p.Finish("UIDisc");
  });
}

std::shared_ptr<Texture> Ring(Resources& resources, float ringWidth) {
  return CachedTexture(resources, Key("Ring " + std::to_string(ringWidth)), kIconPixels, kIconPixels, [=] {
    SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
    // RingAt takes the middle radius and half the thickness, so the outer edge stays at 0.98
    // whatever the width. A ringWidth of 0.1 covers 0.78 to 0.98, 12.8 of the 128 texels.
    p.Fill(RingAt({0, 0}, 0.98f - ringWidth, ringWidth), kWhite);
    return p.Finish("UIRing");
  });
}

std::shared_ptr<Texture> VerticalFade(Resources& resources) {
  return CachedTexture(resources, Key("VerticalFade"), [] {
    auto t = std::make_shared<Texture>("UIFade", 4, 64);
    for (int y = 0; y < 64; ++y) {
      float a = static_cast<float>(y) / 63.0f;
      // Smoothstep flattens the ramp at both ends, so no line shows where the fade starts or
      // stops. Row 16 goes from 0.25 to about 0.16.
      a = a * a * (3 - 2 * a);
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, {1, 1, 1, a});
    }
    // Clamping stops filtering at the opaque top row from blending in the clear bottom row.
    t->wrapMode = TextureWrap::Clamp;
    t->Apply();
    return t;
  });
}

std::shared_ptr<Texture> Vignette(Resources& resources) {
  return CachedTexture(resources, Key("Vignette"), [] {
    const int w = 192, h = 108;
    auto t = std::make_shared<Texture>("UIVignette", w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Texel centres are mapped to -1 to 1 on both axes, so the shade stretches with the
        // picture's shape.
        float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
        float d = std::sqrt(u * u * 0.8f + v * v * 1.1f);
        // The middle stays clear up to a distance of 0.55. A corner, at about 1.38, passes 1 and
        // is clamped, giving the full 0.85 alpha; the middle of a side edge, at about 0.89, gets
        // only about 0.18.
        float a = std::clamp((d - 0.55f) / 0.75f, 0.0f, 1.0f);
        t->SetPixel(x, y, {0, 0, 0, a * a * 0.85f});
      }
    t->wrapMode = TextureWrap::Clamp;
    t->Apply();
    return t;
  });
}

std::shared_ptr<Texture> TickTile(Resources& resources, Vec2 size, float radius) {
  // Unlike RoundedRect, this paints one texel per canvas unit, rounded to whole texels and at
  // least 2 each way.
  const int w = std::max(2, RoundToInt(size.x)), h = std::max(2, RoundToInt(size.y)), r = RoundToInt(radius);
  const std::string name = "TickTile" + std::to_string(w) + "x" + std::to_string(h);
  return CachedTexture(resources, Key(name), w, h, [=] {
    SdfPainter p(w, h, 1, {0, 0});
    const Vec2 centre{w / 2.0f, h / 2.0f}, half{w / 2.0f - 0.5f, h / 2.0f - 0.5f};
    // A light green wash, so what the day paid stays readable under it, and a ticked badge in the
    // top-left corner (the padlock of a locked day sits in the other one).
    const float badge = std::min(w, h) * 0.16f;
    // Keeps the badge's rim 8 texels from the left and top edges. On a 100 by 120 tile the badge
    // radius is 16 and its centre is (24, 96).
    const Vec2 c{badge + 8, h - badge - 8};
    const float s = badge / 34.0f;  // the tick is drawn for a 34-texel badge
    // The wash goes down first, so the opaque badge and the tick lie on top of it.
    p.Fill(Box(centre, half, static_cast<float>(r)), {0.12f, 0.55f, 0.28f, 0.38f});
    p.Fill(Circle(c, badge), {0.13f, 0.68f, 0.33f, 1});
    // The offsets from the badge's centre and the stroke width all scale by s, so the tick keeps
    // its proportions on a tile of any size.
    p.Fill(Union({Segment({c.x - 15 * s, c.y + 1 * s}, {c.x - 4 * s, c.y - 11 * s}, 4.5f * s),
                  Segment({c.x - 4 * s, c.y - 11 * s}, {c.x + 17 * s, c.y + 13 * s}, 4.5f * s)}),
           kWhite);
    return p.Finish(name);
  });
}

std::shared_ptr<Texture> IconSprite(Resources& resources, Icon icon) {
  return CachedTexture(resources, Key("Icon " + std::to_string(static_cast<int>(icon))), kIconPixels, kIconPixels,
                       [icon] {
                         // The painter's scale and origin must match the drawing function: 1 and a
                         // corner origin for texel drawings, 64 and the centred default for unit
                         // ones. Swapped, the shapes would come out at the wrong size and place.
                         if (IsMarketIcon(icon)) {
                           SdfPainter p(kIconPixels, kIconPixels, 1, {0, 0});
                           PaintMarketIcon(p, icon);
                           return p.Finish("UIIcon");
                         }
                         SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
                         PaintIcon(p, icon);
                         return p.Finish("UIIcon");
                       });
}

}  // namespace cw::content::ui
