#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A challenge or speed-camera start: what it is, what it pays and how long it runs. Sits on the
// start's "Trigger" child; the start root is its parent (the object removed when the challenge is won).
class EventProperties : public Behaviour<EventProperties> {
 public:
  static constexpr std::string_view kTypeName = "EventProperties";

  std::string eventType;  // "TimeTrial", "Parkour", "StreetShow", "DriftExtreme" or "SpeedCamera"
  std::string eventNo;    // the start's index, in decimal: the level key is eventType + "Level" + eventNo
  std::string eventName;
  int cashReward = 0;
  int cupReward = 0;
  float time = 0;  // s, the time limit of timed kinds
  int requiredPointsToComplete = 0;
  bool freeMode = false;
  bool driftCheckpointMode = false;
  Ref<GameObject> cursorForMap;
  Ref<GameObject> cursorForMiniMap;
  int lap = 0;  // laps of a lapped time trial, 0 for none
  int winCash = 0;
  int loseCash = 0;  // the bet
};

}  // namespace cw::game
