/*
 * Paints the garage interface's textures in code, so they need no image files. A public function
 * turns its arguments into a key and asks Cached for the texture; on a miss, the shapes are built
 * as signed distance functions, an SdfPainter layers them onto a pixel buffer, and Finish turns
 * that buffer into a texture. The vertical fade and the vignette skip the painter and compute
 * their pixels directly. Textures stay in one map shared by the whole program, so callers asking
 * for the same thing hold the same object and a change made through one shows for the others. The
 * map has no lock, so calls must not overlap between threads.
 */
#include "content/garage/garage_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cw::content::garage_sprites {

namespace {

using Sdf = std::function<float(Vec2)>;  // signed distance, negative inside, in the shape's units

// Side of the disc, ring and icon textures. They are painted at a scale of half this, 64 texels
// per unit, so their shape space runs from -1 to 1 on both axes.
constexpr int kIconPixels = 128;
constexpr float kPi = 3.14159265f;

// Paints shapes given by signed distances onto a square or rectangle of texels, each edge
// antialiased over one texel. `scale` is texels per shape unit; the shape space is centred.
class SdfPainter {
 public:
  // The buffer starts fully transparent, so texels that no Fill reaches stay clear.
  SdfPainter(int width, int height, float scale)
      : width_(width), height_(height), scale_(scale), pixels_(static_cast<size_t>(width * height), Color::Clear()) {}

  // Lays the colour over what is already there, so later calls end up on top. Colours are stored
  // without alpha multiplied in, hence the division by outA: white at half coverage over a clear
  // texel gives white with alpha 0.5, not grey, and edges get no dark fringe.
  void Fill(const Sdf& sdf, Color color) {
    ForEach(sdf, [&](Color& px, float coverage) {
      float a = color.a * coverage;
      float outA = a + px.a * (1 - a);
      // With both alphas at zero the division below would be 0 / 0.
      if (outA <= 0) return;
      px = {(color.r * a + px.r * px.a * (1 - a)) / outA, (color.g * a + px.g * px.a * (1 - a)) / outA,
            (color.b * a + px.b * px.a * (1 - a)) / outA, outA};
    });
  }
  // Lowers the alpha of everything painted so far and leaves later calls alone, so a Fill after a
  // Cut can put a shape back inside the hole, as the eye's pupil does.
  void Cut(const Sdf& sdf) {
    ForEach(sdf, [](Color& px, float coverage) { px.a *= 1 - coverage; });
  }

  // Leaves the buffer untouched and makes a new texture on each call. Clamping keeps filtering at
  // the border from blending in the opposite edge, and Apply comes last so that it takes in the
  // pixels set before it.
  std::shared_ptr<Texture> Finish(std::string name) const {
    auto texture = std::make_shared<Texture>(std::move(name), width_, height_);
    std::vector<Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.push_back(ToColor32(c));
    texture->SetPixels(std::move(out));
    texture->wrapMode = TextureWrap::Clamp;
    texture->Apply();
    return texture;
  }

 private:
  template <typename Blend>
  void ForEach(const Sdf& sdf, Blend blend) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        // Samples at the texel's centre: with 128 texels at scale 64, x = 0 gives -0.992 and x =
        // 127 gives 0.992.
        Vec2 p{(static_cast<float>(x) + 0.5f - width_ * 0.5f) / scale_,
               (static_cast<float>(y) + 0.5f - height_ * 0.5f) / scale_};
        // Multiplying by the scale turns the distance into texels. Coverage is then full at -0.5,
        // half on the edge itself and zero at 0.5. This relies on the function growing by one per
        // unit near its edge; a steeper or flatter one gives a hard or blurred outline.
        float d = sdf(p) * scale_;
        float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (coverage > 0) blend(pixels_[static_cast<size_t>(y * width_ + x)], coverage);
      }
  }

  int width_, height_;
  float scale_;
  std::vector<Color> pixels_;
};

// ---- Distance functions (shape units) -------------------------------------------------------------

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return Length(p - c) - r; };
}
// The band reaches halfWidth to each side of radius r, so it is twice that thick.
Sdf RingAt(Vec2 c, float r, float halfWidth) {
  return [=](Vec2 p) { return std::fabs(Length(p - c) - r) - halfWidth; };
}
// half is measured from the centre to the sides and includes the rounding. With half {0.62, 0.48}
// and radius 0.14, a point 0.72 to the right of the centre has q.x = 0.24 and q.y = -0.34, giving
// 0.24 - 0.14 = 0.1 outside. The min term supplies the negative distances inside.
Sdf Box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}
Sdf Segment(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // Nearest point along the line as a fraction, clamped so that the ends become round caps of
    // radius r. The points a and b must differ, or this divides by zero.
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
  };
}
// A convex polygon, vertices counter-clockwise; exact near the edges, which is what antialiasing needs.
Sdf Convex(std::vector<Vec2> v) {
  // Takes the largest signed distance to the edge lines. The normal {e.y, -e.x} points outwards
  // only for counter-clockwise vertices; in clockwise order no point comes out negative and the
  // shape vanishes. An empty list leaves -1e9, which covers the whole texture.
  return [v = std::move(v)](Vec2 p) {
    float d = -1e9f;
    for (size_t i = 0; i < v.size(); ++i) {
      Vec2 a = v[i], b = v[(i + 1) % v.size()];
      Vec2 e = b - a;
      Vec2 n{e.y, -e.x};
      float len = Length(n);
      d = std::max(d, Dot(p - a, n) / len);
    }
    return d;
  };
}
// The nearest part wins. With an empty list the distance stays at 1e9 and nothing is painted.
Sdf Union(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    float d = 1e9f;
    for (const Sdf& s : parts) d = std::min(d, s(p));
    return d;
  };
}
// Negating b swaps its inside and outside, so what remains is the part of a that lies outside b.
Sdf Subtract(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
// Turns the sample point backwards, which turns the shape counter-clockwise with y up: at 90
// degrees a shape at (0, 1) appears at (-1, 0). The pivot is the origin and not the shape's
// centre, which is how one off-centre box becomes a ring of gear teeth.
Sdf Rotated(Sdf s, float degrees) {
  float c = std::cos(-degrees * kPi / 180), si = std::sin(-degrees * kPi / 180);
  return [=](Vec2 p) { return s({p.x * c - p.y * si, p.x * si + p.y * c}); };
}
// Five-pointed star of outer radius r (after Inigo Quilez's sdStar5).
Sdf Star(float r, float rf) {
  // The mirrorings fold the plane onto one half of one point, so a single edge stands for all ten.
  // That edge runs from the tip at r to an inner corner at radius r * rf: 0.9 and 0.45 put the
  // corner at 0.405. The sign in the return tells which side of the edge the point is on, negative
  // being inside.
  return [=](Vec2 p) {
    const Vec2 k1{0.809016994375f, -0.587785252292f};
    const Vec2 k2{-k1.x, k1.y};
    p.x = std::fabs(p.x);
    p = p - k1 * (std::max(Dot(k1, p), 0.0f) * 2);
    p = p - k2 * (std::max(Dot(k2, p), 0.0f) * 2);
    p.x = std::fabs(p.x);
    p.y -= r;
    Vec2 ba = Vec2{-k1.y, k1.x} * rf - Vec2{0, 1};
    float h = std::clamp(Dot(p, ba) / Dot(ba, ba), 0.0f, r);
    Vec2 d = p - ba * h;
    return Length(d) * (p.y * ba.x - p.x * ba.y > 0 ? 1.0f : -1.0f);
  };
}

// A local static is created on first use, so it works even when called while other statics are
// still being set up. It keeps a reference to each texture until the program ends.
std::map<std::string, std::shared_ptr<Texture>>& Cache() {
  static std::map<std::string, std::shared_ptr<Texture>> cache;
  return cache;
}

// make runs only on a miss. The key must hold everything that affects the pixels, or one request
// would get the texture painted for another. The right side of the assignment is evaluated first,
// so a make that throws leaves no empty entry behind.
std::shared_ptr<Texture> Cached(const std::string& key, const std::function<std::shared_ptr<Texture>()>& make) {
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache[key] = make();
}

constexpr Color kWhite = Color::White();
constexpr Color kGold{1.0f, 0.77f, 0.18f, 1};
constexpr Color kGoldDark{0.8f, 0.52f, 0.05f, 1};
constexpr Color kGoldLight{1.0f, 0.9f, 0.5f, 1};
constexpr Color kGem{0.35f, 0.85f, 1.0f, 1};
constexpr Color kGemDark{0.1f, 0.5f, 0.85f, 1};
constexpr Color kGemLight{0.8f, 0.97f, 1.0f, 1};

// Coordinates run from -1 to 1 with the centre at 0, and the order of the calls is the order of
// the layers. Coin and Gem have their own colours; the others are plain white.
void PaintIcon(SdfPainter& p, Icon icon) {
  switch (icon) {
    case Icon::Coin:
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
      // The box keeps the part of the ring above y = 0.2, and the two segments that follow carry
      // the shackle's ends down into the body so that no gap shows.
      p.Fill(Intersect(RingAt({0, 0.22f}, 0.38f, 0.11f), Box({0, 0.7f}, {1, 0.5f}, 0)), kWhite);
      p.Fill(Union({Segment({-0.38f, 0.22f}, {-0.38f, 0.0f}, 0.11f), Segment({0.38f, 0.22f}, {0.38f, 0.0f}, 0.11f)}),
             kWhite);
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
      // Teeth span 0.46 to 0.86 from the centre and so overlap the 0.56 disc, which leaves no seam
      // at their roots.
      for (int i = 0; i < 8; ++i) parts.push_back(Rotated(Box({0, 0.66f}, {0.13f, 0.2f}, 0.04f), i * 45.0f));
      p.Fill(Subtract(Union(parts), Circle({0, 0}, 0.24f)), kWhite);
      return;
    }
    case Icon::Power:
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
      // Subtracting 0.06 pushes the three sides outwards by that much. The corners stay pointed,
      // because Convex measures to the edge lines and not to the vertices. The warning triangle
      // grows in the same way.
      p.Fill([](Vec2 q) { return Convex({{-0.32f, -0.62f}, {0.62f, 0}, {-0.32f, 0.62f}})(q) - 0.06f; }, kWhite);
      return;
    case Icon::Star:
      p.Fill(Star(0.9f, 0.45f), kWhite);
      return;
    case Icon::Plus:
      p.Fill(Union({Segment({-0.6f, 0}, {0.6f, 0}, 0.15f), Segment({0, -0.6f}, {0, 0.6f}, 0.15f)}), kWhite);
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
      // Two unit circles shifted by 0.55 overlap in a lens 0.45 high on each side of the centre
      // line. The cut of 0.34 and the pupil of 0.2 leave a clear ring 0.14 wide.
      p.Fill(Intersect(Circle({0, -0.55f}, 1.0f), Circle({0, 0.55f}, 1.0f)), kWhite);
      p.Cut(Circle({0, 0}, 0.34f));
      p.Fill(Circle({0, 0}, 0.2f), kWhite);
      return;
    case Icon::Car:
      p.Fill(Union({Box({0, -0.12f}, {0.9f, 0.24f}, 0.14f), Box({-0.06f, 0.24f}, {0.48f, 0.22f}, 0.16f)}), kWhite);
      // Arches are cut wider than the wheels painted next, which leaves a 0.08 gap round each
      // wheel.
      p.Cut(Union({Circle({-0.5f, -0.38f}, 0.27f), Circle({0.5f, -0.38f}, 0.27f)}));
      p.Fill(Union({Circle({-0.5f, -0.38f}, 0.19f), Circle({0.5f, -0.38f}, 0.19f)}), kWhite);
      return;
    case Icon::Wrench:
      p.Fill(Union({Segment({-0.6f, -0.6f}, {0.2f, 0.2f}, 0.13f),
                    Subtract(Circle({0.38f, 0.38f}, 0.36f), Rotated(Box({0.62f, 0.62f}, {0.13f, 0.3f}, 0.02f), 0))}),
             kWhite);
      // Turning the box 45 degrees clockwise moves its centre from (0, 0.76) to about (0.54,
      // 0.54), so it opens the jaw in line with the handle.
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
      p.Cut(Union({Box({-0.2f, 0.56f}, {0.17f, 0.17f}, 0), Box({0.14f, 0.21f}, {0.17f, 0.17f}, 0),
                   Box({0.48f, 0.56f}, {0.14f, 0.17f}, 0)}));
      return;
    case Icon::Engine:
      // Draws a lightning bolt. Its outline is not convex, so it is put together from three convex
      // pieces that meet in the band between y = -0.06 and 0.06.
      p.Fill(Union({Convex({{-0.12f, 0.86f}, {-0.58f, -0.06f}, {0.1f, -0.06f}}),
                    Convex({{0.12f, -0.86f}, {0.58f, 0.06f}, {-0.1f, 0.06f}}),
                    Convex({{-0.1f, -0.06f}, {0.1f, -0.06f}, {0.1f, 0.06f}, {-0.1f, 0.06f}})}),
             kWhite);
      return;
    case Icon::Turbo: {
      std::vector<Sdf> blades;
      for (int i = 0; i < 6; ++i) blades.push_back(Rotated(Segment({0.1f, 0.12f}, {0.42f, 0.46f}, 0.09f), i * 60.0f));
      p.Fill(RingAt({0, 0}, 0.74f, 0.09f), kWhite);
      p.Fill(Union(blades), kWhite);
      p.Fill(Circle({0, 0}, 0.16f), kWhite);
      return;
    }
    case Icon::Tyre: {
      std::vector<Sdf> treads;
      // Twelve boxes at 30 degree steps reach past the 0.86 rim, so subtracting them leaves open
      // notches and not enclosed holes.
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
      for (int i = 0; i < turns; ++i) {
        // One turn climbs 1.28 / 5 = 0.256, drawn as two slanted strokes. The first runs from
        // -0.64 to -0.512 and the second back to -0.384, where the next turn starts.
        float y0 = -0.64f + i * 1.28f / turns, y1 = y0 + 1.28f / turns;
        coil.push_back(Segment({-0.42f, y0}, {0.42f, (y0 + y1) / 2}, 0.08f));
        coil.push_back(Segment({0.42f, (y0 + y1) / 2}, {-0.42f, y1}, 0.08f));
      }
      p.Fill(Union(coil), kWhite);
      return;
    }
  }
}

}  // namespace

// Works at half the requested size, with at least 4 texels a side, and halves the radius and
// border to match: 301 x 80 with radius 20 and border 4 becomes 151 x 40 with 10 and 2. The radius
// is capped at half the shorter side. The key uses the resulting values, so widths of 299 and 300
// share a texture.
std::shared_ptr<Texture> RoundedRect(Vec2 size, float radius, float border) {
  const int w = std::max(4, static_cast<int>(std::ceil(size.x * 0.5f)));
  const int h = std::max(4, static_cast<int>(std::ceil(size.y * 0.5f)));
  const float r = std::min(radius * 0.5f, std::min(w, h) * 0.5f);
  const float b = border * 0.5f;
  std::string key =
      "rect " + std::to_string(w) + "x" + std::to_string(h) + " r" + std::to_string(r) + " b" + std::to_string(b);
  return Cached(key, [=] {
    SdfPainter p(w, h, 1);
    // The half texel inset puts the outline on the centres of the outermost texels, leaving room
    // for the soft edge. At scale 1 the shape units are texels.
    Sdf box = Box({0, 0}, {w * 0.5f - 0.5f, h * 0.5f - 0.5f}, r);
    if (b > 0) {
      p.Fill(
          [=](Vec2 q) {
            float d = box(q);
            // Keeps the band from the outline to b inside it. With b = 2, a depth of 1 gives -1
            // and is painted, while a depth of 5 gives 3 and stays clear.
            return std::max(d, -(d + b));
          },
          kWhite);
    } else {
      p.Fill(box, kWhite);
    }
    return p.Finish("GarageRect");
  });
}

std::shared_ptr<Texture> Disc() {
  return Cached("disc", [] {
    SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
    // The 0.02 margin is 1.28 texels, enough for the soft edge to fade out before the texture
    // ends.
    p.Fill(Circle({0, 0}, 0.98f), kWhite);
    return p.Finish("GarageDisc");
  });
}

std::shared_ptr<Texture> Ring(float ringWidth) {
  return Cached("ring " + std::to_string(ringWidth), [=] {
    SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
    // ringWidth is used as a half width, so the band is twice as thick: 0.1 paints from 0.78 to
    // 0.98.
    p.Fill(RingAt({0, 0}, 0.98f - ringWidth, ringWidth), kWhite);
    return p.Finish("GarageRing");
  });
}

std::shared_ptr<Texture> VerticalFade() {
  return Cached("vfade", [] {
    auto t = std::make_shared<Texture>("GarageFade", 4, 64);
    for (int y = 0; y < 64; ++y) {
      float a = static_cast<float>(y) / 63.0f;
      // Eases both ends so that the fade has no visible start or stop. Row 0 is clear and row 63
      // opaque; row 16 goes from 0.25 to about 0.16.
      a = a * a * (3 - 2 * a);
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, {1, 1, 1, a});
    }
    t->wrapMode = TextureWrap::Clamp;
    t->Apply();
    return t;
  });
}

std::shared_ptr<Texture> Vignette() {
  return Cached("vignette", [] {
    const int w = 192, h = 108;
    auto t = std::make_shared<Texture>("GarageVignette", w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
        // The weights make the top and bottom darken sooner than the sides. Alpha is zero up to
        // 0.55 and full from 1.3; the corners lie at about 1.37 and so get the maximum of 0.85.
        float d = std::sqrt(u * u * 0.8f + v * v * 1.1f);
        float a = std::clamp((d - 0.55f) / 0.75f, 0.0f, 1.0f);
        t->SetPixel(x, y, {0, 0, 0, a * a * 0.85f});
      }
    t->wrapMode = TextureWrap::Clamp;
    t->Apply();
    return t;
  });
}

std::shared_ptr<Texture> IconSprite(Icon icon) {
  // The "icon " prefix keeps these keys apart from the other kinds in the shared map.
  return Cached("icon " + std::to_string(static_cast<int>(icon)), [icon] {
    SdfPainter p(kIconPixels, kIconPixels, kIconPixels * 0.5f);
    PaintIcon(p, icon);
    return p.Finish("GarageIcon");
  });
}

}  // namespace cw::content::garage_sprites
