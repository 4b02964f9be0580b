#pragma once
#include <string>
#include <string_view>

#include "game/race/waypoint_manager.h"
#include "platform/core/game_object.h"

namespace cw::game {

// Measures how far a car has come round the circuit (laps included) and keeps its steering
// target a little ahead of it on the curve.
class TrackManager : public Behaviour<TrackManager> {
 public:
  static constexpr std::string_view kTypeName = "TrackManager";
  static constexpr float kLapLength = 1860;  // m; the lap counter's fixed length

  Ref<WaypointManager> _waypointManager;
  Ref<Transform> _target;
  float _lato = 5;     // m
  float _latf = 0.1f;  // s
  float _laso = 10;    // m
  float _lasf = 0.2f;  // s
  std::string _cName;
  int _startPosition = 1;

  float _progressDistance = 0;  // m
  float _speed = 0;             // m/s
  Vec3 _lastPosition;
  RoutePoint _progressPoint;

  int CurrentLap() const { return static_cast<int>(_progressDistance / kLapLength) + 1; }

  void Start() override;
  void FixedUpdate() override;

 private:
  bool firstFrame_ = true;
};

}  // namespace cw::game
