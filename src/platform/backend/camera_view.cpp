/*
 * Takes a snapshot of a camera for one target size, with bad settings pulled into usable ranges,
 * so drawing code can rely on finite matrices and a non-empty rectangle.
 */
#include "platform/backend/camera_view.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/render_math.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace cw {

CameraView CameraView::From(const Camera& camera, int targetWidth, int targetHeight) {
  CameraView v;
  const Vec4& vp = camera.viewport;
  float x0 = Clamp01(vp.x), y0 = Clamp01(vp.y);
  float x1 = Clamp01(vp.x + vp.z), y1 = Clamp01(vp.y + vp.w);
  v.x = static_cast<int>(std::lround(x0 * targetWidth));
  v.y = static_cast<int>(std::lround(y0 * targetHeight));
  // Sizes come from the rounded edges, so neighbouring views meet without a gap: halves of a
  // 1281-pixel target get 641 and 640 pixels. At least 1 keeps the aspect division valid.
  v.width = std::max(1, static_cast<int>(std::lround(x1 * targetWidth)) - v.x);
  v.height = std::max(1, static_cast<int>(std::lround(y1 * targetHeight)) - v.y);
  v.aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  v.nearClip = std::max(camera.nearClipPlane, 0.001f);
  v.farClip = std::max(camera.farClipPlane, v.nearClip + 0.01f);
  v.fieldOfView = Clamp(camera.fieldOfView, 1.0f, 179.0f);
  v.orthographic = camera.orthographic;
  v.orthographicSize = camera.orthographicSize;
  v.cullingMask = camera.cullingMask;
  v.position = camera.transform().position();
  v.forward = camera.transform().forward();
  v.view = camera.worldToCameraMatrix();
  if (v.orthographic) {
    float h = v.orthographicSize, w = h * v.aspect;
    v.projection = Orthographic(-w, w, -h, h, v.nearClip, v.farClip);
  } else {
    v.projection = Perspective(v.fieldOfView, v.aspect, v.nearClip, v.farClip);
  }
  v.viewProjection = v.projection * v.view;
  // At 60 degrees this is 0.866, so 2 m seen 10 m ahead cover 0.173 of the height. An orthographic
  // size of 5 gives 0.1 at every distance.
  v.shareScale = v.orthographic ? 1 / (2 * v.orthographicSize) : 0.5f / std::tan(v.fieldOfView * kDeg2Rad * 0.5f);
  return v;
}

float CameraView::ScreenShare(Vec3 center, float size) const {
  if (orthographic) return size * shareScale;
  // Objects nearer than the near plane, or behind the camera, count as lying on it, which keeps
  // the share finite and positive.
  return size * shareScale / std::max(Dot(center - position, forward), nearClip);
}

}  // namespace cw
