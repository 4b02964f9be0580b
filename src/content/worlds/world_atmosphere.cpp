#include "content/worlds/world_atmosphere.h"

#include <cmath>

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
constexpr Color kHaze{0.72f, 0.78f, 0.84f, 1};
}

void FogToFarClip::LateUpdate() {
  RenderSystem* render = RenderSystem::Find(engine());
  Camera* camera = Camera::Main(engine());
  if (!render || !camera || camera->farClipPlane == appliedFarClip) return;
  appliedFarClip = camera->farClipPlane;
  render->environment.fog = true;
  render->environment.fogColor = kHaze;
  render->environment.fogDensity = FogDensityForFarClip(appliedFarClip);
}

std::shared_ptr<Material> BuildCloudSky(uint32_t seed) {
  constexpr int kW = 512, kH = 256;
  auto texture = std::make_shared<Texture>("WorldCloudSky", kW, kH);
  float ox = static_cast<float>(seed % 97) * 3.1f, oz = static_cast<float>(seed % 89) * 1.7f;
  for (int y = 0; y < kH; ++y) {
    float v = (static_cast<float>(y) + 0.5f) / kH;  // 0 straight down … 1 straight up
    float elevation = (v - 0.5f) * kPi;             // radians
    for (int x = 0; x < kW; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / kW;
      Color c;
      if (elevation < 0) {
        c = Lerp(kHaze, Color{0.45f, 0.5f, 0.45f, 1}, Clamp01(-elevation * 3));  // haze over far land
      } else {
        float up = std::pow(Clamp01(std::sin(elevation)), 0.6f);
        c = Lerp(kHaze, Color{0.3f, 0.5f, 0.85f, 1}, up);
        // Clouds on a plane overhead: project the direction onto it, so they flatten to the horizon.
        float a = u * 2 * kPi;
        float reach = std::cos(elevation) / std::max(std::sin(elevation), 0.06f);
        float px = std::cos(a) * reach * 2.2f + ox, pz = std::sin(a) * reach * 2.2f + oz;
        float n = PerlinNoise(px, pz) * 0.65f + PerlinNoise(px * 2.3f + 9, pz * 2.3f) * 0.35f;
        float cloud = Clamp01((n - 0.5f) * 4) * Clamp01(std::sin(elevation) * 8);
        c = Lerp(c, Color{0.97f, 0.97f, 0.98f, 1}, cloud * 0.9f);
      }
      c.a = 1;
      texture->SetPixel(x, y, c);
    }
  }
  texture->wrapMode = TextureWrap::Repeat;
  texture->Apply();
  auto sky = std::make_shared<Material>("WorldSky", "Skybox/Panoramic");
  sky->SetMainTexture(texture);
  sky->SetColor("_Tint", {1, 1, 1, 1});
  sky->SetFloat("_Rotation", 0);
  return sky;
}

GameObject* AddAtmosphere(Engine& engine, Scene& scene, Vec3 sunEuler, uint32_t skySeed) {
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
  if (RenderSystem* render = RenderSystem::Find(engine)) {
    render->environment.sun = light;
    render->environment.skybox = BuildCloudSky(skySeed);
    render->environment.ambientLight = {0.42f, 0.45f, 0.5f, 1};
    render->environment.fog = true;
    render->environment.fogColor = kHaze;
    render->environment.fogDensity = FogDensityForFarClip(320);
  }
  return sun;
}

}  // namespace cw::content
