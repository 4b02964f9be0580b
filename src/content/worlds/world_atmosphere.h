#pragma once
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace cw {
class Engine;
class Scene;
class GameObject;
}  // namespace cw

namespace cw::content {

// Keeps the scene's fog complete at the main camera's far clip: the driving set-up changes the
// far clip by graphics level (180/250/320 m), and the haze follows it the same frame.
class FogToFarClip : public Behaviour<FogToFarClip> {
 public:
  static constexpr std::string_view kTypeName = "FogToFarClip";
  float appliedFarClip = 0;  // m, the far clip the fog was last matched to

  void LateUpdate() override;
};

// What stands on the sky's horizon: a far city skyline and hills, or hills only.
enum class SkyHorizon { City, Hills };

// The sky panorama: a gradient with procedural clouds all round, so turning it ("_Rotation")
// shows, over a hazy horizon of `horizon`. One material per world build; the texture is shared.
std::shared_ptr<Material> BuildCloudSky(uint32_t seed, SkyHorizon horizon = SkyHorizon::Hills);

// The sun ("Sun": directional light with soft shadows and a lens flare), the cloud sky and the
// fog, installed into the scene's render environment. Returns the sun.
GameObject* AddAtmosphere(Engine& engine, Scene& scene, Vec3 sunEuler, uint32_t skySeed,
                          SkyHorizon horizon = SkyHorizon::Hills);

}  // namespace cw::content
