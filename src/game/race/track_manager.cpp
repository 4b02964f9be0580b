#include "game/race/track_manager.h"

#include "platform/core/engine.h"

namespace cw::game {

void TrackManager::Start() { _progressDistance = 0; }

void TrackManager::Update() {
  WaypointManager* circuit = _waypointManager.Get();
  if (!circuit) return;
  const Time& time = TimeOf(*this);
  const Vec3 position = transform().position();
  // Without a previous position the first estimate would be the distance from the origin.
  if (firstFrame_) {
    _lastPosition = position;
    firstFrame_ = false;
  }
  // The distance of this frame over this frame's time, so the estimate (and with it how far
  // ahead the target runs) does not change with the frame rate.
  if (time.deltaTime > 0)
    _speed += (Distance(_lastPosition, position) / time.deltaTime - _speed) * Clamp01(time.deltaTime);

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
