#pragma once
#include <string>

#include "platform/core/game_object.h"

namespace cw::content {

// Stands in for a scene whose content is not built yet: it says so in the log, and the start-up
// scene moves on to the garage as the real one will.
class PlaceholderScene : public Behaviour<PlaceholderScene> {
 public:
  static constexpr std::string_view kTypeName = "PlaceholderScene";
  std::string nextScene;      // loaded after `delaySeconds` of game time when not empty
  float delaySeconds = 2.0f;  // s

  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  bool loading_ = false;
};

}  // namespace cw::content
