#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The market's close button, shared by every scene the market opens in: it hands back to the open
// scene's controller (the garage's, or the driving scene's), which closes the market and restores
// what was open before.
class CloseMarketButton : public Behaviour<CloseMarketButton> {
 public:
  static constexpr std::string_view kTypeName = "CloseMarketButton";

  void OnClick();

  static void BindOperations(OperationBinder<CloseMarketButton>& b) { b.Add("OnClick", &CloseMarketButton::OnClick); }
};

}  // namespace cw::game
