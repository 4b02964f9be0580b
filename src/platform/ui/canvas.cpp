/*
 * Converts between screen pixels, canvas units and world positions, using the screen size and
 * scale factor that SetScreenSize stores.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace cw {

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {screenSize_.x / s, screenSize_.y / s};
}

// The origin moves to the centre before scaling: at 1920x1080 and factor 1, pixel (960, 540)
// becomes (0, 0).
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  float s = scaleFactor();
  return {(screen.x - screenSize_.x * 0.5f) / s, (screen.y - screenSize_.y * 0.5f) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
  float s = scaleFactor();
  return {canvas.x * s + screenSize_.x * 0.5f, canvas.y * s + screenSize_.y * 0.5f};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  Vec2 c = ScreenToCanvas(screen);
  return transform().TransformPoint({c.x, c.y, 0});
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  Vec3 c = transform().InverseTransformPoint(world);
  return CanvasToScreen({c.x, c.y});
}

void Canvas::SetScreenSize(Vec2 pixels) {
  // An empty size is ignored and the last one kept, so the logarithms below get positive values.
  if (pixels.x > 0 && pixels.y > 0) screenSize_ = pixels;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    scaleFactor_ = 1;
    return;
  }
  float w = std::log2(screenSize_.x / referenceResolution.x);
  float h = std::log2(screenSize_.y / referenceResolution.y);
  // Blending logarithms gives a geometric mean: width ratio 2, height ratio 1 and match 0.5 give
  // 2^0.5, about 1.41.
  scaleFactor_ = std::exp2(LerpUnclamped(w, h, Clamp01(matchWidthOrHeight)));
}

void Canvas::Awake() { transform().SetLocalScale({kWorldScale, kWorldScale, kWorldScale}); }

void Canvas::OnEnable() {
  if (auto* ui = engine().GetSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (auto* ui = engine().GetSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace cw
