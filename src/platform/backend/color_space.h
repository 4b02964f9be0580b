#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace cw {

// Colours are given as they look (gamma 2.2); light is added up in linear values.
inline float ToLinear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }
inline Vec3 Linear(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }
inline Color LinearColor(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }

}  // namespace cw
