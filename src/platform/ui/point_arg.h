#pragma once
#include "platform/core/math.h"
#include "platform/core/operations.h"

namespace cw {

// Operation arguments carry no vectors, so the colour picker's points ("SetDragPoint",
// "SetSaturationBrightness") travel as text "x,y,z" that reads back to the same floats.
// A receiver binds a std::string parameter and calls ReadPointArg; a float argument reads as (v, 0, 0).
OpArg PointArg(Vec3 point);
Vec3 ReadPointArg(const OpArg& argument);

}  // namespace cw
