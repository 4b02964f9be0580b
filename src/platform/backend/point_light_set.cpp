/*
 * Picks the point and spot lights for one camera and packs them into vectors ready for upload.
 * Select gathers the lights whose range sphere touches the view frustum into a scratch list, sorts
 * it by distance, and turns the front of it into entries. The result holds until the next Select,
 * which empties both lists first.
 */
#include "platform/backend/point_light_set.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/camera_view.h"
#include "platform/backend/color_space.h"
#include "platform/backend/frame_scene.h"
#include "platform/backend/render_math.h"
#include "platform/core/transform.h"
#include "platform/render/light.h"
#include "platform/render/quality_settings.h"

namespace cw {

void PointLightSet::Select(const FrameScene& scene, const CameraView& view, const QualityLevel& quality,
                           size_t maxLights) {
  entries_.clear();
  scratch_.clear();
  Frustum frustum(view.viewProjection);
  for (const Light* light : scene.lights) {
    if (light->type == LightType::Directional || light->intensity <= 0 || light->range <= 0) continue;
    Vec3 p = light->transform().position();
    if (!frustum.Intersects(p, light->range)) continue;
    // The distance is to the edge of the light's reach, negative when the camera is inside it. A
    // light 30 away with range 20 scores 10 and beats one 15 away with range 2, which scores 13.
    scratch_.push_back({Distance(p, view.position) - light->range, light});
  }
  std::sort(scratch_.begin(), scratch_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Headlights count however low the level.
  size_t limit = std::min(maxLights, static_cast<size_t>(std::max(4, quality.pixelLightCount * 2)));
  for (size_t i = 0; i < scratch_.size() && i < limit; ++i) {
    const Light* light = scratch_[i].second;
    Vec3 p = light->transform().position(), f = light->transform().forward();
    Vec3 c = Linear(light->color) * (light->intensity * kPi);
    // A spot angle of 60 stores cos 30°, about 0.866. The clamp keeps the half angle between 0.5
    // and 89.5 degrees, so the cosine stays above zero.
    float cone = std::cos(Clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    entries_.push_back({{p.x, p.y, p.z, light->range},
                        {c.x, c.y, c.z, light->type == LightType::Spot ? 1.0f : 0.0f},
                        {f.x, f.y, f.z, cone}});
  }
}

}  // namespace cw
