#pragma once
#include <cstdint>

#include "platform/core/math.h"

namespace cw {

class Camera;

// A camera's matrices and pixel rectangle for one drawing.
struct CameraView {
  Mat4 view, projection, viewProjection;
  Vec3 position, forward;
  float nearClip = 0.3f, farClip = 1000;
  float fieldOfView = 60;  // degrees, vertical
  float aspect = 16.0f / 9.0f;
  bool orthographic = false;
  float orthographicSize = 5;
  uint32_t cullingMask = ~0u;
  int x = 0, y = 0, width = 1, height = 1;  // pixels in the target, from the bottom-left
  float shareScale = 1;                     // 1 / (2 tan(fov / 2)): the view height at 1 m is 1 / shareScale

  // `targetWidth` x `targetHeight`: the screen, or the camera's render texture.
  static CameraView From(const Camera& camera, int targetWidth, int targetHeight);
  // Share of the view's height an object of `size` metres covers at `center`.
  float ScreenShare(Vec3 center, float size) const;
};

}  // namespace cw
