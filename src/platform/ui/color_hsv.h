#pragma once
#include "platform/core/math.h"

namespace cw {

// Hue, saturation and brightness ("value"), each 0..1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};

Hsv RgbToHsv(Color c);
Color HsvToRgb(float h, float s, float v, float alpha = 1);

}  // namespace cw
