/*
 * The camera is placed from yaw, pitch and the target's position in LateUpdate, after the frame's
 * Update calls. Look input and keys change the angles, Desired gives the orbit point, and a
 * linecast shortens the distance at a wall. placed_ tells whether there is an earlier position to
 * blend from; SnapBehind clears it, so the next frame jumps.
 */
#include "game/onfoot/walking_camera.h"

#include <cmath>

#include "game/onfoot/walker.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"

namespace cw::game {

void WalkingCamera::SnapBehind(Vec3 heading) {
  // A zero or vertical heading has no yaw, so the old one stays.
  if (std::fabs(heading.x) + std::fabs(heading.z) > 1e-4f) yaw = std::atan2(heading.x, heading.z) * kRad2Deg;
  placed_ = false;
}

Vec3 WalkingCamera::Desired(Vec3 pivot) const {
  const Quat orbit = Quat::Euler(pitch, yaw, 0);
  return pivot - orbit * Vec3::Forward() * defaultDistance;
}

void WalkingCamera::LateUpdate() {
  Transform* followed = target.Get();
  if (!followed) return;
  const float dt = engine().time().deltaTime;
  if (const auto* input = engine().GetSystem<InputSystem>()) {
    if (input->GetKey("q")) yaw -= keyTurnSpeed * dt;
    if (input->GetKey("e")) yaw += keyTurnSpeed * dt;
  }
  yaw += look.x;
  pitch = Clamp(pitch - look.y, -20.0f, 60.0f);
  // The pad adds to look, so without this reset the same drag would turn the camera again each
  // frame.
  look = {};

  const Vec3 pivot = followed->position() + Vec3{0, height, 0};
  Vec3 wanted = Desired(pivot);
  bool pulledIn = false;
  // A wall between the target and the camera: stand in front of it. Loose bodies do not count.
  if (PhysicsSystem* physics = PhysicsSystem::Of(*this)) {
    RaycastHit hit;
    if (physics->Linecast(pivot, wanted, hit, Walker::kQueryMask) && !hit.rigidbody) {
      const Vec3 back = (wanted - pivot).Normalized();
      // Stays 0.2 m before the wall but at least 0.3 m from the pivot: a hit at 2 m gives 1.8, one
      // at 0.4 m gives 0.3.
      wanted = pivot + back * std::fmax(hit.distance - 0.2f, 0.3f);
      pulledIn = true;
    }
  }
  Transform& t = transform();
  // The exponential makes smoothing independent of frame rate: at 10 per second, 0.1 s covers 63%
  // of the gap in one frame or in several. A wall skips the blend, so the camera does not linger
  // behind it.
  const float blend = placed_ && !pulledIn ? 1.0f - std::exp(-followSmoothing * dt) : 1.0f;
  t.SetPosition(Lerp(t.position(), wanted, blend));
  const Vec3 view = pivot - t.position();
  if (view.Length() > 1e-3f) t.SetRotation(Quat::LookRotation(view.Normalized()));
  placed_ = true;
}

}  // namespace cw::game
