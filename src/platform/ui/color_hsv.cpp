/*
 * Converts colours between RGB and HSV, with the hue as a 0..1 fraction of the colour circle.
 */
#include "platform/ui/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace cw {

Hsv RgbToHsv(Color c) {
  float max = std::max({c.r, c.g, c.b});
  float min = std::min({c.r, c.g, c.b});
  float d = max - min;
  Hsv out;
  out.v = max;
  out.s = max > 0 ? d / max : 0;
  // Greys and black keep hue 0; going on would divide by zero.
  if (d <= 0) return out;
  float h;
  if (max == c.r) {
    h = (c.g - c.b) / d;
    if (h < 0) h += 6;
  } else if (max == c.g) {
    h = (c.b - c.r) / d + 2;
  } else {
    // Pure blue gives (0 - 0) / 1 + 4 = 4, so its hue is 4 / 6.
    h = (c.r - c.g) / d + 4;
  }
  out.h = h / 6;
  return out;
}

Color HsvToRgb(float h, float s, float v, float alpha) {
  h = Repeat(h, 1.0f) * 6;  // hue 1 is hue 0
  if (h >= 6) h = 0;
  s = Clamp01(s);
  // Hue 0.5 gives sector 3 and f 0; with s and v at 1 the result is (0, 1, 1).
  int sector = static_cast<int>(std::floor(h));
  float f = h - static_cast<float>(sector);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

}  // namespace cw
