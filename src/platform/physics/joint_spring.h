#pragma once

namespace cw {

// A wheel's suspension spring.
struct JointSpring {
  float spring = 35000;         // N/m
  float damper = 4500;          // N·s/m
  float targetPosition = 0.5f;  // rest point along the travel: 0 fully extended, 1 fully compressed
};

}  // namespace cw
