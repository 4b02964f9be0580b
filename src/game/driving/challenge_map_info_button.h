#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/operations.h"

namespace cw::game {

class CursorProperties;

// The tap target of a challenge icon on the world map (a child of the icon): moves the shared
// challenge pop-up (TheManager.mapChallengeInfoParent) onto the icon and fills its two labels
// with the start's win cash and name.
class ChallengeMapInfoButton : public Behaviour<ChallengeMapInfoButton> {
 public:
  static constexpr std::string_view kTypeName = "ChallengeMapInfoButton";

  Ref<CursorProperties> cp;  // the parent icon's, taken at the tap

  void OnClick();
  static void BindOperations(OperationBinder<ChallengeMapInfoButton>& b) {
    b.Add("OnClick", &ChallengeMapInfoButton::OnClick);
  }
};

}  // namespace cw::game
