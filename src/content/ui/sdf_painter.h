#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace cw {
class Resources;
class Texture;
}  // namespace cw

namespace cw::content::ui {

// Shapes as signed distances (negative inside) in the painter's shape units.
using Sdf = std::function<float(Vec2)>;

// Paints shapes given by signed distances onto a grid of texels, every edge antialiased over one
// texel, composited in straight alpha. `scale` is texels per shape unit; `origin` is the texel
// point of the shape space's zero (the centre for icons, the corner for texel-space art). Texel
// row 0 is the bottom, so shapes are drawn with y up.
class SdfPainter {
 public:
  SdfPainter(int width, int height, float scale);  // origin at the centre
  SdfPainter(int width, int height, float scale, Vec2 origin);

  // Paints `color` where the shape is, scaled by `opacity`.
  void Fill(const Sdf& shape, Color color, float opacity = 1);
  // Paints `color` where both shapes are, at the product of their coverages (a shape clipped by a mask).
  void FillMasked(const Sdf& shape, const Sdf& mask, Color color, float opacity = 1);
  // Clears the shape out of what is painted.
  void Cut(const Sdf& shape);
  // Sets every texel to `color` (transparent black to begin with; transparent white keeps a white
  // shape's filtered edges from darkening).
  void Clear(Color color);
  // Sets every texel from `paint` (texel centre in shape units), for art that is not made of shapes.
  void Paint(const std::function<Color(Vec2)>& paint);

  int width() const { return width_; }
  int height() const { return height_; }
  std::shared_ptr<Texture> Finish(std::string name) const;

 private:
  Vec2 Point(int x, int y) const;
  float CoverageAt(const Sdf& shape, Vec2 p) const;
  void Blend(int index, Color color, float coverage);

  int width_, height_;
  float scale_;
  Vec2 origin_;
  std::vector<Color> pixels_;
};

// ---- Distance functions ---------------------------------------------------------------------------
Sdf Circle(Vec2 centre, float radius);
Sdf RingAt(Vec2 centre, float radius, float halfWidth);
Sdf Box(Vec2 centre, Vec2 half, float cornerRadius);
Sdf Segment(Vec2 a, Vec2 b, float radius);
Sdf Convex(std::vector<Vec2> counterClockwise);
Sdf Union(std::vector<Sdf> parts);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Rotated(Sdf shape, float degrees);
Sdf Grown(Sdf shape, float by);  // rounds a shape's corners outwards
Sdf Star(float outerRadius, float innerFraction);

// The texture at `path` in the resources, painted by `make` when first asked for: every widget
// shares one copy, which the resources release when nothing shows it and paint again on demand.
std::shared_ptr<Texture> CachedTexture(Resources& resources, const std::string& path,
                                       const std::function<std::shared_ptr<Texture>()>& make);
// The same for art whose size is known up front (clamped at its edges): `make` runs only when the
// pixels are first drawn or read, so a screen's hidden panels cost nothing until shown and a run
// without a window paints nothing.
std::shared_ptr<Texture> CachedTexture(Resources& resources, const std::string& path, int width, int height,
                                       std::function<std::shared_ptr<Texture>()> make);

}  // namespace cw::content::ui
