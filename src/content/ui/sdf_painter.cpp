/*
 * Rasterises shapes on the CPU: a shape is a function from a point to a signed distance, and the
 * painter samples it at each texel centre, turns the distance into coverage and blends a colour by
 * it. The functions at the end make such shapes or wrap others, capturing their inputs by value so
 * that they can be nested and kept freely. Later paint lies over earlier paint, so the order of
 * calls matters. Finish copies the result into a texture, and CachedTexture shares textures by
 * path.
 */
#include "content/ui/sdf_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace cw::content::ui {

namespace {
constexpr float kPi = 3.14159265f;
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

SdfPainter::SdfPainter(int width, int height, float scale)
    : SdfPainter(width, height, scale, {width * 0.5f, height * 0.5f}) {}

SdfPainter::SdfPainter(int width, int height, float scale, Vec2 origin)
    : width_(width),
      height_(height),
      scale_(scale),
      origin_(origin),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), Color::Clear()) {}

// The added half samples the texel's centre: with width 64, scale 2 and a centred origin, x = 32
// gives (32.5 - 32) / 2 = 0.25.
Vec2 SdfPainter::Point(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f - origin_.x) / scale_, (static_cast<float>(y) + 0.5f - origin_.y) / scale_};
}

// Multiplying by the scale turns the distance into texels. A centre on the edge gets 0.5, one half
// a texel or more inside gets 1, and one half a texel or more outside gets 0.
float SdfPainter::CoverageAt(const Sdf& shape, Vec2 p) const {
  return std::clamp(0.5f - shape(p) * scale_, 0.0f, 1.0f);
}

void SdfPainter::Blend(int index, Color color, float coverage) {
  Color& px = pixels_[static_cast<size_t>(index)];
  float a = color.a * coverage;
  float outA = a + px.a * (1 - a);
  // Avoids dividing by zero and leaves the colour of a transparent texel as it was.
  if (outA <= 0) return;
  px = {(color.r * a + px.r * px.a * (1 - a)) / outA, (color.g * a + px.g * px.a * (1 - a)) / outA,
        (color.b * a + px.b * px.a * (1 - a)) / outA, outA};
}

void SdfPainter::Fill(const Sdf& shape, Color color, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      float coverage = CoverageAt(shape, Point(x, y));
      if (coverage > 0) Blend(y * width_ + x, color, opacity * coverage);
    }
}

void SdfPainter::FillMasked(const Sdf& shape, const Sdf& mask, Color color, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Vec2 p = Point(x, y);
      float coverage = opacity * CoverageAt(shape, p) * CoverageAt(mask, p);
      if (coverage > 0) Blend(y * width_ + x, color, coverage);
    }
}

void SdfPainter::Cut(const Sdf& shape) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      float coverage = CoverageAt(shape, Point(x, y));
      // Only alpha falls; the colour stays, so filtered edges do not pick up another one.
      if (coverage > 0) pixels_[static_cast<size_t>(y * width_ + x)].a *= 1 - coverage;
    }
}

void SdfPainter::Clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void SdfPainter::Paint(const std::function<Color(Vec2)>& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) pixels_[static_cast<size_t>(y * width_ + x)] = paint(Point(x, y));
}

std::shared_ptr<Texture> SdfPainter::Finish(std::string name) const {
  auto texture = std::make_shared<Texture>(std::move(name), width_, height_);
  std::vector<Color32> out;
  out.reserve(pixels_.size());
  for (const Color& c : pixels_) out.push_back(ToColor32(c));
  texture->SetPixels(std::move(out));
  texture->wrapMode = TextureWrap::Clamp;
  texture->Apply();
  return texture;
}

Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return Length(p - c) - r; };
}
Sdf RingAt(Vec2 c, float r, float halfWidth) {
  return [=](Vec2 p) { return std::fabs(Length(p - c) - r) - halfWidth; };
}
// Measures from a box shrunk by the corner radius, then subtracts the radius again. For half {10,
// 5} and radius 2, the point (10, 0) from the centre gives q = (2, -3), a length of 2 and so a
// distance of 0, on the edge.
Sdf Box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}
// h is the nearest place along the segment, clamped to its ends, which makes the caps round. The
// ends must differ, as their squared distance is a divisor.
Sdf Segment(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
  };
}
// Exact near the edges, which is what antialiasing needs.
Sdf Convex(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = -1e9f;
    for (size_t i = 0; i < v.size(); ++i) {
      Vec2 a = v[i], b = v[(i + 1) % v.size()];
      Vec2 e = b - a;
      // Points outwards only for corners in counter-clockwise order: the edge (0, 0) to (1, 0)
      // gives (0, -1), away from a shape above it.
      Vec2 n{e.y, -e.x};
      float len = Length(n);
      d = std::max(d, Dot(p - a, n) / len);
    }
    return d;
  };
}
// With no parts the distance stays huge, so nothing is painted.
Sdf Union(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    float d = 1e9f;
    for (const Sdf& s : parts) d = std::min(d, s(p));
    return d;
  };
}
Sdf Subtract(Sdf a, Sdf b) {
  // Negating b swaps its inside and outside, leaving what is in a and not in b.
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Rotated(Sdf s, float degrees) {
  // The point is turned backwards, which turns the shape counter-clockwise about the shape space's
  // zero.
  float c = std::cos(-degrees * kPi / 180), si = std::sin(-degrees * kPi / 180);
  return [=](Vec2 p) { return s({p.x * c - p.y * si, p.x * si + p.y * c}); };
}
Sdf Grown(Sdf s, float by) {
  return [=](Vec2 p) { return s(p) - by; };
}
// After Inigo Quilez's five-pointed star.
Sdf Star(float r, float rf) {
  // Mirroring folds the plane until a single edge stands for all ten. That edge runs from the tip
  // at (0, r) to an inner corner at radius r * rf, and the cross product's sign tells inside from
  // outside.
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

// The path is the whole key: once it is registered, a different `make` for it is ignored, so
// anything that changes the art must be part of the path.
std::shared_ptr<Texture> CachedTexture(Resources& resources, const std::string& path,
                                       const std::function<std::shared_ptr<Texture>()>& make) {
  if (!resources.Exists(path)) resources.RegisterAsset<Texture>(path, make);
  return resources.LoadAsset<Texture>(path);
}

std::shared_ptr<Texture> CachedTexture(Resources& resources, const std::string& path, int width, int height,
                                       std::function<std::shared_ptr<Texture>()> make) {
  if (!resources.Exists(path))
    resources.RegisterAsset<Texture>(path, [width, height, make = std::move(make)] {
      // `make` is copied into the inner function because it runs later than this factory, so it
      // must not refer to locals of the caller. Only the pixels of what it makes are used, and
      // they must fit the given width and height; the name and wrap mode of that texture are
      // dropped.
      auto texture = Texture::Deferred({}, width, height, [make] {
        std::shared_ptr<Texture> made = make();
        return made ? made->pixels() : std::vector<Color32>{};
      });
      texture->wrapMode = TextureWrap::Clamp;
      return texture;
    });
  return resources.LoadAsset<Texture>(path);
}

}  // namespace cw::content::ui
