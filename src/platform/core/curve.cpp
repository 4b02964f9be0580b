/*
 * Keeps keys sorted by time and interpolates between the two that surround a given moment. AddKey
 * holds the times strictly rising, which both the slope and the interpolation need to avoid
 * dividing by zero.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace cw {

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

void KeyframeCurve::AddKey(Keyframe key) {
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time)
    *it = key;
  else
    keys_.insert(it, key);
}

void KeyframeCurve::SmoothTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < n) {
      const Keyframe& a = keys_[i - 1];
      const Keyframe& b = keys_[i + 1];
      // Keys (0, 0), (1, 5) and (3, 6) give the middle one a slope of 6 / 3 = 2; its own value
      // plays no part.
      slope = (b.value - a.value) / (b.time - a.time);
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float KeyframeCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The returns above leave time strictly inside the keys, so a key exists on both sides.
  auto right =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *right;
  const Keyframe& a = *(right - 1);
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace cw
