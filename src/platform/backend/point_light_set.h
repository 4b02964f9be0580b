#pragma once
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace cw {

class Light;
struct CameraView;
struct FrameScene;
struct QualityLevel;

// The spot and point lights (headlights) one camera lights its meshes with: those whose reach is
// in view, nearest first, as many as the quality level allows (at least four).
class PointLightSet {
 public:
  struct Entry {
    Vec4 positionRange;  // xyz, range m
    Vec4 colorKind;      // linear rgb × intensity, 0 point / 1 spot
    Vec4 directionCone;  // forward xyz, cos of the half angle
  };
  void Select(const FrameScene& scene, const CameraView& view, const QualityLevel& quality, size_t maxLights);
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::pair<float, const Light*>> scratch_;
};

}  // namespace cw
