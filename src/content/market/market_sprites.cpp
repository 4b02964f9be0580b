/*
 * Draws the market's icons, rounded panels and tick tile texel by texel. Small distance functions
 * describe the shapes; painters join them with min and intersect them with max, turn distance into
 * coverage and lay colours over each other. The icons and the tile share one sampling loop, while
 * rounded panels have a shorter one of their own. Finished textures are stored in the resources by
 * path and reused from there.
 */
#include "content/market/market_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content {

namespace {

// Shapes as signed distances in texels (negative inside), so every edge is antialiased alike.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }
// Measures against the box shrunk by the radius, then takes the radius off, which rounds the
// corners. For centre (64, 44), half (42, 34) and radius 10, the point (106, 44) gives qx 10 and
// qy -24, so 10 + 0 - 10 = 0: on the edge. The radius must not exceed the smaller half size.
float RoundBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  const float qx = std::fabs(p.x - centre.x) - half.x + radius;
  const float qy = std::fabs(p.y - centre.y) - half.y + radius;
  const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}
float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p.x - centre.x, p.y - centre.y) - radius; }
// Clamping t to 0..1 finds the nearest point on the stroke and gives it round ends. The two ends
// must differ, or the division is 0 by 0.
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
  return Length(p.x - a.x - abx * t, p.y - a.y - aby * t) - halfWidth;
}
// Convex polygon, points counter-clockwise.
float Polygon(Vec2 p, std::initializer_list<Vec2> points) {
  // Starts below any real distance so that the first edge replaces it. The largest edge distance
  // wins, since a point is inside only when it is behind every edge.
  float d = -1e9f;
  const Vec2* v = points.begin();
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = v[i], b = v[(i + 1) % points.size()];
    const float ex = b.x - a.x, ey = b.y - a.y, len = Length(ex, ey);
    d = std::max(d, ((p.x - a.x) * ey - (p.y - a.y) * ex) / len);
  }
  return d;
}
// A ramp one texel wide: a distance of -0.5 or less is fully covered, 0 is half covered, 0.5 or
// more is not covered.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

// Paints `over` with coverage `a` onto `under` (straight alpha).
Color Over(Color under, Color over, float a) {
  // Colours are weighted by alpha and divided by the resulting alpha, so a first layer over clear
  // keeps its full colour at soft edges instead of darkening. Zero alpha returns early because of
  // that division.
  const float oa = over.a * a;
  const float outA = oa + under.a * (1 - oa);
  if (outA <= 0) return Color::Clear();
  auto mix = [&](float u, float o) { return (o * oa + u * under.a * (1 - oa)) / outA; };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), outA};
}

// Samples at texel centres, hence the + 0.5, and stores the rows one after another. Any callable
// from a point to a colour fits, so icons pass plain functions and the tile a lambda.
template <typename Painter>
std::shared_ptr<Texture> Paint(std::string name, int width, int height, const Painter& painter) {
  auto texture = std::make_shared<Texture>(std::move(name), width, height);
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          ToColor32(painter({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
  texture->SetPixels(std::move(pixels));
  texture->wrapMode = TextureWrap::Clamp;
  texture->Apply();
  return texture;
}

// The path is the whole key: make runs only when nothing is stored under it, and later callers get
// the first picture.
std::shared_ptr<Texture> Shared(Resources& resources, const std::string& path,
                                const std::function<std::shared_ptr<Texture>()>& make) {
  if (!resources.Exists(path)) resources.AddAsset(path, make());
  return resources.LoadAsset<Texture>(path);
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr int kIcon = 128;  // texels
constexpr Vec2 kMid{kIcon / 2.0f, kIcon / 2.0f};

Color PaintTick(Vec2 p) {
  const float check = std::min(Segment(p, {30, 66}, {54, 40}, 9), Segment(p, {54, 40}, {100, 90}, 9));
  Color c = Over(Color::Clear(), {0.16f, 0.72f, 0.36f, 1}, Coverage(Circle(p, kMid, 62)));
  return Over(c, kWhite, Coverage(check));
}

Color PaintLock(Vec2 p) {
  const float body = RoundBox(p, {64, 44}, {42, 34}, 10);
  // The ring covers radii 17 to 33 around (64, 80). Only its upper half is used; legs at 64 - 25
  // and 64 + 25, with the same half width of 8, carry it down into the body.
  const float ring = std::fabs(Circle(p, {64, 80}, 25)) - 8;
  const float shackle =
      p.y >= 80 ? ring : std::min(Segment(p, {39, 60}, {39, 80}, 8), Segment(p, {89, 60}, {89, 80}, 8));
  const float keyhole = std::min(Circle(p, {64, 50}, 8), RoundBox(p, {64, 36}, {4, 12}, 2));
  Color c = Over(Color::Clear(), {0.82f, 0.85f, 0.9f, 1}, Coverage(std::min(body, shackle)));
  return Over(c, {0.25f, 0.28f, 0.34f, 1}, Coverage(keyhole) * Coverage(body));
}

Color PaintDiamond(Vec2 p) {
  const float gem = Polygon(p, {{20, 84}, {64, 18}, {108, 84}, {84, 108}, {44, 108}});
  // More than one texel outside, the coverage of every layer is zero, so the rest can be skipped.
  if (gem > 1) return Color::Clear();
  const float crown = std::max(Polygon(p, {{20, 84}, {108, 84}, {84, 108}, {44, 108}}), gem);
  const float leftHalf = std::max(Polygon(p, {{20, 84}, {64, 18}, {64, 84}}), gem);
  const float edges = std::min({Segment(p, {20, 84}, {108, 84}, 1.5f), Segment(p, {44, 84}, {64, 18}, 1.2f),
                                Segment(p, {84, 84}, {64, 18}, 1.2f)});
  Color c = Over(Color::Clear(), {0.33f, 0.8f, 1.0f, 1}, Coverage(gem));
  c = Over(c, {0.7f, 0.95f, 1, 1}, 0.8f * Coverage(crown));
  c = Over(c, {0.55f, 0.9f, 1, 1}, 0.7f * Coverage(leftHalf));
  return Over(c, {0.12f, 0.45f, 0.7f, 1}, 0.6f * Coverage(edges) * Coverage(gem));
}

// A gold coin, as the garage shows cash.
Color PaintCash(Vec2 p) {
  constexpr Color kGoldDark{0.8f, 0.52f, 0.05f, 1};
  const float edge = Circle(p, kMid, 60);
  if (edge > 1) return Color::Clear();
  const float ring = std::fabs(Circle(p, kMid, 38)) - 3.5f;
  const float bar = RoundBox(p, kMid, {6, 22}, 3);
  Color c = Over(Color::Clear(), kGoldDark, Coverage(edge));
  c = Over(c, {1.0f, 0.77f, 0.18f, 1}, Coverage(Circle(p, kMid, 52)));
  c = Over(c, kGoldDark, Coverage(std::min(ring, bar)));
  return Over(c, {1.0f, 0.9f, 0.5f, 1}, Coverage(Circle(p, {40, 88}, 8)));
}

Color PaintCar(Vec2 p) {
  const float body = RoundBox(p, {64, 52}, {58, 16}, 10);
  const float cabin = Polygon(p, {{26, 62}, {100, 62}, {84, 90}, {44, 90}});
  const float shape = std::min(body, cabin);
  // The wheels reach down to y 21 while the body ends at 36, so they have to count here or their
  // lower parts would be cut off.
  if (std::min({shape, Circle(p, {34, 36}, 15), Circle(p, {94, 36}, 15)}) > 1) return Color::Clear();
  const float windows = std::min(Polygon(p, {{36, 66}, {62, 66}, {62, 84}, {47, 84}}),
                                 Polygon(p, {{67, 66}, {92, 66}, {81, 84}, {67, 84}}));
  Color c = Over(Color::Clear(), kWhite, Coverage(shape));
  c = Over(c, {0.2f, 0.22f, 0.28f, 1}, Coverage(windows));
  for (float x : {34.0f, 94.0f}) {
    c = Over(c, {0.12f, 0.12f, 0.14f, 1}, Coverage(Circle(p, {x, 36}, 15)));
    c = Over(c, {0.75f, 0.77f, 0.8f, 1}, Coverage(Circle(p, {x, 36}, 7)));
  }
  return c;
}

Color PaintClose(Vec2 p) {
  const float cross = std::min(Segment(p, {36, 36}, {92, 92}, 8), Segment(p, {36, 92}, {92, 36}, 8));
  return Over(Color::Clear(), kWhite, Coverage(cross));
}

}  // namespace

std::shared_ptr<Texture> MarketIconSprite(Resources& resources, MarketIcon icon) {
  struct Entry {
    const char* name;
    Color (*paint)(Vec2);
  };
  // Entries follow the order of MarketIcon, because the enum value is the index; a new icon needs
  // its painter at the matching place.
  static constexpr Entry kEntries[] = {{"Tick", PaintTick}, {"Lock", PaintLock}, {"Diamond", PaintDiamond},
                                       {"Cash", PaintCash}, {"Car", PaintCar},   {"Close", PaintClose}};
  const Entry& e = kEntries[static_cast<int>(icon)];
  const std::string path = std::string("UI/Market/") + e.name;
  return Shared(resources, path, [&] { return Paint(e.name, kIcon, kIcon, e.paint); });
}

std::shared_ptr<Texture> RoundedSprite(Resources& resources, Vec2 size, float radius) {
  // Two canvas units a texel: the corners stay round and smooth, at a quarter of the pixels.
  constexpr float kTexelsPerUnit = 0.5f;
  const int w = std::max(2, RoundToInt(size.x * kTexelsPerUnit)), h = std::max(2, RoundToInt(size.y * kTexelsPerUnit));
  // A radius past half the shorter side is capped there, which gives a pill instead of overlapping
  // corners.
  const float r = std::min({radius * kTexelsPerUnit, w / 2.0f, h / 2.0f});
  // A 360 by 430 panel with radius 24 becomes 180 by 215 texels with radius 12, stored as
  // Rounded180x215r12.
  const std::string name =
      "Rounded" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(RoundToInt(r));
  return Shared(resources, "UI/Market/" + name, [&] {
    auto texture = std::make_shared<Texture>(name, w, h);
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), Color32{255, 255, 255, 255});
    // Only the corners need work: everywhere else the panel is solid.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float dx = std::max({r - px, px - (static_cast<float>(w) - r), 0.0f});
        const float dy = std::max({r - py, py - (static_cast<float>(h) - r), 0.0f});
        // Both offsets are above zero only inside the four corner squares, so the straight edges
        // stay opaque.
        if (dx <= 0 || dy <= 0) continue;
        const float a = Clamp01(r + 0.5f - std::sqrt(dx * dx + dy * dy));
        pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)].a =
            static_cast<uint8_t>(a * 255.0f + 0.5f);
      }
    texture->SetPixels(std::move(pixels));
    texture->wrapMode = TextureWrap::Clamp;
    texture->Apply();
    return texture;
  });
}

std::shared_ptr<Texture> TickTileSprite(Resources& resources, Vec2 size, float radius) {
  const int w = std::max(2, RoundToInt(size.x)), h = std::max(2, RoundToInt(size.y)), r = RoundToInt(radius);
  const std::string name = "TickTile" + std::to_string(w) + "x" + std::to_string(h);
  return Shared(resources, "UI/Market/" + name, [&] {
    const Vec2 centre{w / 2.0f, h / 2.0f}, half{w / 2.0f - 0.5f, h / 2.0f - 0.5f};
    const float s = std::min(w, h) / 128.0f;  // the tick is drawn for 128 texels
    const Vec2 c{centre.x, centre.y - 4 * s};
    return Paint(name, w, h, [&](Vec2 p) {
      Color tile =
          Over(Color::Clear(), {0.12f, 0.55f, 0.28f, 0.9f}, Coverage(RoundBox(p, centre, half, static_cast<float>(r))));
      // On a 128 by 128 tile the tick runs through (34, 62), (56, 38) and (98, 86); the strokes
      // share the middle point, which closes the bend.
      const float check = std::min(Segment(p, {c.x - 30 * s, c.y + 2 * s}, {c.x - 8 * s, c.y - 22 * s}, 8 * s),
                                   Segment(p, {c.x - 8 * s, c.y - 22 * s}, {c.x + 34 * s, c.y + 26 * s}, 8 * s));
      return Over(tile, kWhite, Coverage(check));
    });
  });
}

}  // namespace cw::content
