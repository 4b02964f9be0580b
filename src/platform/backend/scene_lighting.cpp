/*
 * Boils the environment settings and the collected scene down to one set of linear light values
 * for the frame. The sun is chosen first, because its direction also serves as the sun disc's
 * direction when there is no time-of-day sky; the dome colours then build on the sky and ambient
 * values.
 */
#include "platform/backend/scene_lighting.h"

#include <algorithm>

#include "platform/backend/color_space.h"
#include "platform/backend/frame_scene.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/time_of_day_sky.h"

namespace cw {

namespace {
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

SceneLighting SceneLighting::Gather(const Engine& engine, const FrameScene& scene) {
  SceneLighting l;
  const RenderSystem* render = engine.GetSystem<RenderSystem>();
  RenderEnvironment defaults;
  const RenderEnvironment& env = render ? render->environment : defaults;
  const Light* sun = env.sun.Get();
  // A disabled sun counts as none, so the search below can still find a directional light; that
  // list holds enabled lights only.
  if (sun && !sun->IsActiveAndEnabled()) sun = nullptr;
  if (!sun)
    for (const Light* light : scene.lights)
      if (light->type == LightType::Directional) {
        sun = light;
        break;
      }
  l.sun = sun;
  if (sun) {
    l.towardLight = -sun->transform().forward();
    // × pi: a white light of intensity 1 lights a facing surface to its own colour.
    l.lightColor = Linear(sun->color) * (std::max(sun->intensity, 0.0f) * kPi);
  }
  // With neither sky nor sun, this is the default direction from the struct.
  l.towardSun = scene.sky ? scene.sky->SunPosition() : l.towardLight;
  l.ambientSky = Linear(env.ambientLight);
  l.ambientGround = l.ambientSky * 0.45f;
  Vec3 sky = Linear(scene.sky ? scene.sky->SkyColor() : Color{0.35f, 0.58f, 0.92f, 1});
  float daylight = scene.sky ? Clamp01(scene.sky->SunLightIntensity()) : 1.0f;
  l.zenith = sky * 0.75f;
  // Only the haze colour is scaled by daylight: at 0 the horizon is simply 55% of the sky colour.
  l.horizon = Mix(sky, Vec3{0.75f, 0.8f, 0.85f} * daylight, 0.45f);
  l.ground = Mix(l.horizon, l.ambientGround, 0.6f);
  if (env.fog) {
    Vec3 f = Linear(env.fogColor);
    // A negative density is clamped to 0, which means no fog.
    l.fog = {f.x, f.y, f.z, std::max(env.fogDensity, 0.0f)};
  }
  l.skybox = env.skybox.get();
  return l;
}

}  // namespace cw
