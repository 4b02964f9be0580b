#include "game/race/track_manager.h"

#include "platform/core/engine.h"

namespace cw::game {

void TrackManager::Start() { _progressDistance = 0; }

// Each physics step rather than each frame: progress catches up with the car by half its lead a
// call, so at a low frame rate a fast car would outrun its own target and leave the road.
void TrackManager::FixedUpdate() {
  WaypointManager* circuit = _waypointManager.Get();
  if (!circuit) return;
  const Time& time = TimeOf(*this);
  const Vec3 position = transform().position();
  // Without a previous position the first estimate would be the distance from the origin.
  if (firstFrame_) {
    _lastPosition = position;
    firstFrame_ = false;
  }
  const float step = time.fixedDeltaTime;
  if (step > 0) _speed += (Distance(_lastPosition, position) / step - _speed) * Clamp01(step);

  if (Transform* target = _target.Get()) {
    target->SetPosition(circuit->GetRoutePoint(_progressDistance + _lato + _latf * _speed).position);
    target->SetRotation(
        Quat::LookRotation(circuit->GetRoutePoint(_progressDistance + _laso + _lasf * _speed).direction));
  }
  _progressPoint = circuit->GetRoutePoint(_progressDistance);
  const Vec3 delta = _progressPoint.position - position;
  if (Dot(delta, _progressPoint.direction) < 0) _progressDistance += delta.Length() * 0.5f;
  _lastPosition = position;
}

}  // namespace cw::game
