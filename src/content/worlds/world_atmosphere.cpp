/*
 * Sets up a world's sun, sky and fog in the render environment, then keeps the fog density matched
 * to the main camera's far clip. AddAtmosphere writes the starting values and attaches
 * FogToFarClip to the sun, which rewrites the fog when the far clip changes.
 */
#include "content/worlds/world_atmosphere.h"

#include <cmath>

#include "content/art/world_textures.h"
#include "content/worlds/world_pieces.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"

namespace cw::content {

namespace {
// Shared by the fog and the sky texture, so that distant geometry fades into the colour of the
// horizon.
constexpr Color kHaze{0.72f, 0.78f, 0.84f, 1};
}

void FogToFarClip::LateUpdate() {
  RenderSystem* render = RenderSystem::Find(engine());
  Camera* camera = Camera::Main(engine());
  // Without a renderer or camera nothing is recorded, so the next frame tries again. The stored
  // value starts at 0, so the first camera with a non-zero far clip triggers an update.
  if (!render || !camera || camera->farClipPlane == appliedFarClip) return;
  appliedFarClip = camera->farClipPlane;
  render->environment.fog = true;
  render->environment.fogColor = kHaze;
  render->environment.fogDensity = FogDensityForFarClip(appliedFarClip);
}

std::shared_ptr<Material> BuildCloudSky(uint32_t seed, SkyHorizon horizon) {
  auto sky = std::make_shared<Material>("WorldSky", "Skybox/Panoramic");
  sky->SetMainTexture(world_textures::CloudSky(seed, kHaze, horizon == SkyHorizon::City));
  sky->SetColor("_Tint", {1, 1, 1, 1});
  sky->SetFloat("_Rotation", 0);
  return sky;
}

GameObject* AddAtmosphere(Engine& engine, Scene& scene, Vec3 sunEuler, uint32_t skySeed, SkyHorizon horizon) {
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetRotation(Quat::Euler(sunEuler));
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Soft;
  light->color = {1, 0.96f, 0.88f, 1};
  light->intensity = 1.1f;
  auto* flare = sun->AddComponent<LensFlare>();
  flare->color = light->color;
  flare->brightness = 0.8f;
  flare->flare = engine.resources().LoadAsset<Texture>("Textures/LensFlare");
  sun->AddComponent<FogToFarClip>();
  // Without a render system the sun is still created and returned; only the environment is left
  // alone.
  if (RenderSystem* render = RenderSystem::Find(engine)) {
    render->environment.sun = light;
    render->environment.skybox = BuildCloudSky(skySeed, horizon);
    render->environment.ambientLight = {0.42f, 0.45f, 0.5f, 1};
    render->environment.fog = true;
    render->environment.fogColor = kHaze;
    // A starting value for a 320 m far clip, used until FogToFarClip first finds a camera.
    render->environment.fogDensity = FogDensityForFarClip(320);
  }
  return sun;
}

}  // namespace cw::content
