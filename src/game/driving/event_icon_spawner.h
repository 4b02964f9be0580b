#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// Puts the floating icon "Events/Icons/" + iconNameToSpawn above a challenge start, as its child,
// when the start is first shown.
class EventIconSpawner : public Behaviour<EventIconSpawner> {
 public:
  static constexpr std::string_view kTypeName = "EventIconSpawner";
  static constexpr std::string_view kIconFolder = "Events/Icons/";

  std::string iconNameToSpawn;
  Ref<GameObject> icon;  // the spawned icon

  void Start() override;
};

}  // namespace cw::game
