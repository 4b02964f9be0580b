#pragma once
#include <vector>

namespace cw {

// One key of a curve: the value at `time` and the slopes (value per unit of time) arriving at it
// and leaving it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A value over time through keys, as editor curves are: cubic Hermite between neighbouring keys
// (the left key's out-tangent, the right key's in-tangent), held flat at the first and last value
// outside the keys. No keys reads 0.
class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  explicit KeyframeCurve(std::vector<Keyframe> keys);

  // Adds a key in time order (a key at the same time is replaced).
  void AddKey(Keyframe key);
  // Sets every key's tangents to the slope between its neighbours (flat at both ends), the
  // smooth curve an editor gives keys placed by value only.
  void SmoothTangents();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;  // in time order
};

}  // namespace cw
