#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/layer_mask.h"
#include "platform/render/render_texture.h"

namespace cw {

class Engine;

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

// A line from the camera through a screen point.
struct ViewRay {
  Vec3 origin;
  Vec3 direction;  // unit
};

// Draws the layers in `cullingMask` of what is in front of it, onto the screen (inside `viewport`)
// or into `targetTexture`. Cameras draw in rising `depth` order, so a higher one lies on top.
// Screen points are in pixels from the bottom-left corner of the camera's target; viewport points
// run 0..1 over it; both carry the distance in front of the camera as z.
class Camera : public Behaviour<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.3f;  // m
  float farClipPlane = 1000;   // m
  bool orthographic = false;
  float orthographicSize = 5;  // m, half the view height
  float depth = 0;
  uint32_t cullingMask = LayerMask::kEverything;
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  Vec4 viewport{0, 0, 1, 1};                     // x, y, width, height as parts of the target
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  // Width over height of what the camera draws into: its target texture, else its share of the
  // screen (the render system's screen size; 16:9 when there is none).
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  bool Culls(int layer) const { return !LayerMask{cullingMask}.Contains(layer); }

  Mat4 worldToCameraMatrix() const;
  // Left-handed view space (+z ahead) to OpenGL clip space.
  Mat4 projectionMatrix() const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  ViewRay ViewportPointToRay(Vec2 viewportPoint) const;
  ViewRay ScreenPointToRay(Vec2 screenPoint) const;

  // Asks for one extra drawing this frame, also while disabled (a mirror's last picture).
  void Render() { ++renderRequests_; }
  // Backend side: true once per request.
  bool ConsumeRenderRequest() { return renderRequests_ > 0 ? (--renderRequests_, true) : false; }

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* Main(const Engine& engine);

 private:
  int TargetWidth() const;
  int TargetHeight() const;
  int renderRequests_ = 0;
};

}  // namespace cw
