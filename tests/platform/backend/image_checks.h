#pragma once
#include <cmath>
#include <cstdint>
#include <set>

#include "platform/backend/rgba_image.h"

namespace cw::testing {

// How much a picture varies: the spread of its luminance and the number of distinct colours
// (quantised to 5 bits a channel), so "blank" and "one flat colour" both show up as failures.
struct ImageVariety {
  double luminanceStdDev = 0;
  size_t distinctColors = 0;
};

inline ImageVariety MeasureVariety(const RgbaImage& image) {
  ImageVariety v;
  if (image.pixels.empty()) return v;
  double sum = 0, sumSq = 0;
  std::set<uint32_t> colors;
  size_t n = static_cast<size_t>(image.width) * image.height;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &image.pixels[i * 4];
    double l = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    sum += l;
    sumSq += l * l;
    colors.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | uint32_t(p[2] >> 3));
  }
  double mean = sum / static_cast<double>(n);
  v.luminanceStdDev = std::sqrt(std::max(0.0, sumSq / static_cast<double>(n) - mean * mean));
  v.distinctColors = colors.size();
  return v;
}

struct Rgb {
  int r, g, b;
};
// The mean colour of a square around (x, y), y from the top.
inline Rgb MeanColor(const RgbaImage& image, int x, int y, int radius = 2) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int j = y - radius; j <= y + radius; ++j)
    for (int i = x - radius; i <= x + radius; ++i) {
      if (i < 0 || j < 0 || i >= image.width || j >= image.height) continue;
      const uint8_t* p = image.At(i, j);
      r += p[0], g += p[1], b += p[2], ++n;
    }
  if (n == 0) return {0, 0, 0};
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

inline int ColorDistance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace cw::testing
