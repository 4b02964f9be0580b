/*
 * Adds a small turn each frame, speed times frame time, and publishes the settings and current
 * angles.
 */
#include "game/props/object_rotator.h"

#include "game/props/prop_state.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace cw::game {

void ObjectRotator::LateUpdate() {
  const Time& time = TimeOf(*this);
  // `local` alone already selects real time, so `useUnscaledTime` only matters for turning about
  // the world axes.
  float dt = (local || useUnscaledTime) ? time.unscaledDeltaTime : time.deltaTime;
  // The last argument asks for world axes, hence the negation. At 90 degrees per second, a 0.02 s
  // frame turns 1.8 degrees.
  transform().Rotate(Vec3{rot_speed_x, rot_speed_y, rot_speed_z} * dt, !local);
}

void ObjectRotator::Start() {
  PublishPropFields<ObjectRotator>(
      *this,
      {{"rot_speed_x", [](const ObjectRotator& p) -> InspectValue { return p.rot_speed_x; }},
       {"rot_speed_y", [](const ObjectRotator& p) -> InspectValue { return p.rot_speed_y; }},
       {"rot_speed_z", [](const ObjectRotator& p) -> InspectValue { return p.rot_speed_z; }},
       {"local", [](const ObjectRotator& p) -> InspectValue { return p.local; }},
       {"useUnscaledTime", [](const ObjectRotator& p) -> InspectValue { return p.useUnscaledTime; }},
       {"rotation", [](const ObjectRotator& p) -> InspectValue { return VectorText(p.transform().eulerAngles()); }}});
}

}  // namespace cw::game
