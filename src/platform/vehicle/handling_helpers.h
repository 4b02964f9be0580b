#pragma once
#include "platform/core/math.h"

namespace cw {

// Steering helper, linear-velocity part: turns the car's velocity with the car's own change of
// heading since the last step, by `strength` (0…1) of it, so the car goes where it points instead
// of ploughing on. Large heading jumps (a spin, a teleport) are left alone.
Vec3 SteerHelperVelocity(Vec3 velocity, float headingChangeDegrees, float strength);

// Traction helper: the share (0…1) of the front tyres' sideways grip to keep while the car slides
// at `slipAngle` degrees. Softening the nose in a slide stops the tail from swinging round.
float TractionHelperFrontGrip(float slipAngle, float strength);

}  // namespace cw
