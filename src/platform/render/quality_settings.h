#pragma once
#include <string_view>

namespace cw {

enum class ShadowQuality { Disabled, HardOnly, All };

// What one quality level means for the renderer.
struct QualityLevel {
  std::string_view name;
  ShadowQuality shadows;
  float shadowDistance;  // m from the camera beyond which nothing casts
  int shadowResolution;  // texels along a shadow-map side
  int pixelLightCount;   // lights beyond the sun lit per pixel
  float lodBias;         // > 1 keeps detailed meshes further away
  int antiAliasing;      // MSAA samples, 0 = off
};

// Levels 0..3; the game picks 1..3 (graphics setting + 1). Shadows: none at 0, hard at 1, soft
// from 2; shadow reach, shadow detail and the distance at which meshes drop detail grow with the
// level. How far anything is drawn at all is each camera's far clip, which the driving scene
// sets per graphics level itself.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 4;

  int level() const { return level_; }
  // Out-of-range levels are clamped and logged.
  void SetLevel(int level);
  const QualityLevel& current() const { return Level(level_); }
  static const QualityLevel& Level(int level);

 private:
  int level_ = 2;
};

}  // namespace cw
