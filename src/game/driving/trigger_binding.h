#pragma once
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// A scene binding on a station volume: when the player's car enters it, the named operation of
// the scene's "MenuController" object runs with this trigger object as its argument
// (RepairCarTrigger, TireTrigger, DoubleScoreTrigger).
class TriggerBinding : public Behaviour<TriggerBinding> {
 public:
  static constexpr std::string_view kTypeName = "TriggerBinding";

  std::string operation;
  std::string receiver = "MenuController";  // the object whose components receive the call

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace cw::game
