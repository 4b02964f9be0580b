/*
 * Maps points between world, viewport and screen, and builds the matching view and projection
 * matrices from the camera's transform and fields. SizeOf supplies the target size behind the
 * aspect and every pixel conversion. The screen functions wrap the viewport ones, adding only the
 * viewport rectangle. Main finds the main camera and keeps the answer in a function-local static.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/render_system.h"

namespace cw {

namespace {
constexpr int kFallbackWidth = 1280, kFallbackHeight = 720;

// The target's size in pixels with one look-up of the render system (asked for several times a
// frame per camera: world labels, projections).
struct TargetSize {
  int width = kFallbackWidth, height = kFallbackHeight;
};
// A target texture wins over the screen; with neither, the fallback size applies.
TargetSize SizeOf(const Camera& camera) {
  if (camera.targetTexture) return {camera.targetTexture->width(), camera.targetTexture->height()};
  if (camera.InScene())
    if (auto* r = RenderSystem::Find(camera.engine())) return {r->screen.width, r->screen.height};
  return {};
}
// At least one pixel, so aspect() has no zero divisor even for an empty viewport.
int PixelsOf(int target, float share) { return std::max(1, static_cast<int>(std::lround(target * share))); }
}  // namespace

int Camera::TargetWidth() const { return SizeOf(*this).width; }
int Camera::TargetHeight() const { return SizeOf(*this).height; }

int Camera::pixelWidth() const { return PixelsOf(TargetWidth(), viewport.z); }
int Camera::pixelHeight() const { return PixelsOf(TargetHeight(), viewport.w); }
float Camera::aspect() const {
  TargetSize size = SizeOf(*this);
  return static_cast<float>(PixelsOf(size.width, viewport.z)) / static_cast<float>(PixelsOf(size.height, viewport.w));
}

Mat4 Camera::worldToCameraMatrix() const {
  Quat inverse = transform().rotation().Inverse();
  // Undoes rotate-then-move: the view point is R⁻¹p − R⁻¹t, so the negated position must be
  // rotated too. The object's scale plays no part.
  return Mat4::TRS(inverse * -transform().position(), inverse, Vec3::One());
}

Mat4 Camera::projectionMatrix() const {
  float n = nearClipPlane, f = farClipPlane, a = aspect();
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * a;
    return Mat4::Orthographic(-w, w, -h, h, n, f);
  }
  return Mat4::Perspective(fieldOfView, a, n, f);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 v = transform().rotation().Inverse() * (world - transform().position());
  float a = aspect();
  float x, y;
  if (orthographic) {
    x = v.x / (orthographicSize * a);
    y = v.y / orthographicSize;
  } else {
    // At 60 degrees k is about 1.73, so a point 10 m ahead and 5.77 m up gets y = 1, the top edge.
    float k = 1 / std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // Behind the camera the point mirrors, as with any projection; callers test z.
    float z = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
    x = k / a * v.x / z;
    y = k * v.y / z;
  }
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 vp = WorldToViewportPoint(world);
  TargetSize size = SizeOf(*this);
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  // With viewport {0.5, 0, 0.5, 1} on a 1280-pixel-wide target, vp.x 0.5 lands at 0.75 × 1280 =
  // 960.
  return {(viewport.x + vp.x * viewport.z) * w, (viewport.y + vp.y * viewport.w) * h, vp.z};
}

ViewRay Camera::ViewportPointToRay(Vec2 p) const {
  float nx = p.x * 2 - 1, ny = p.y * 2 - 1, a = aspect();
  Quat r = transform().rotation();
  // Orthographic rays are parallel: the origin moves across the camera's plane and the direction
  // stays the same.
  if (orthographic)
    return {transform().position() + r * Vec3{nx * orthographicSize * a, ny * orthographicSize, 0},
            r * Vec3::Forward()};
  float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  return {transform().position(), (r * Vec3{nx * t * a, ny * t, 1}).Normalized()};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 p) const {
  ViewRay ray = ViewportPointToRay({p.x, p.y});
  if (orthographic) return ray.origin + ray.direction * p.z;
  // z is the distance along the view axis, not along the ray.
  float along = Dot(ray.direction, transform().forward());
  // `along` is the cosine between ray and view axis: at 0.5, a depth of 10 m lies 20 m along the
  // ray. This makes the result the inverse of WorldToViewportPoint for points in front.
  return ray.origin + ray.direction * (along > 1e-6f ? p.z / along : p.z);
}

ViewRay Camera::ScreenPointToRay(Vec2 s) const {
  TargetSize size = SizeOf(*this);
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  // Not clamped: a pixel outside the viewport rectangle gives values outside 0..1.
  return ViewportPointToRay({(s.x / w - viewport.x) / viewport.z, (s.y / h - viewport.y) / viewport.w});
}

Camera* Camera::Main(const Engine& engine) {
  // Asked for many times a frame (checkpoints, traffic, the sky): the search is kept until
  // anything it depends on changes.
  struct Found {
    const Engine* engine = nullptr;
    uint64_t version = 0;
    Camera* camera = nullptr;
  };
  static Found found;
  // A null result is kept as well, so a scene without a main camera is not searched again on each
  // call. There is one slot, so asking for another engine replaces it.
  if (found.engine == &engine && found.version == Scene::SearchVersion()) return found.camera;
  Camera* main = nullptr;
  for (GameObject* o : engine.FindObjectsWithTag(kMainCameraTag))
    if (auto* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) {
      main = c;
      break;
    }
  found = {&engine, Scene::SearchVersion(), main};
  return main;
}

}  // namespace cw
