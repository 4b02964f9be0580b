#pragma once
#include "platform/core/math.h"

namespace cw {

class Engine;
class Light;
class Material;
struct FrameScene;

// The light every camera of a frame shares: the sun (the environment's, else the first
// directional light), the ambient sky and ground, the sky dome's colours (from the time-of-day
// sky when there is one), fog. Linear values.
struct SceneLighting {
  Vec3 towardLight{0.35f, 0.8f, -0.48f};
  Vec3 lightColor;  // × intensity
  const Light* sun = nullptr;
  Vec3 towardSun{0.35f, 0.8f, -0.48f};  // where the sun disc is drawn
  Vec3 ambientSky, ambientGround;
  Vec3 zenith, horizon, ground;
  Vec4 fog;  // rgb, density; density 0 = none
  const Material* skybox = nullptr;

  static SceneLighting Gather(const Engine& engine, const FrameScene& scene);
};

}  // namespace cw
