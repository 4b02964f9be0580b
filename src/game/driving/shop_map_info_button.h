#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/operations.h"

namespace cw::game {

// A shop's icon on the world map: a tap pops up the shop's own info panel.
class ShopMapInfoButton : public Behaviour<ShopMapInfoButton> {
 public:
  static constexpr std::string_view kTypeName = "ShopMapInfoButton";

  Ref<GameObject> infoParent;  // its first child is the panel that scales and fades in

  void OnClick();
  static void BindOperations(OperationBinder<ShopMapInfoButton>& b) { b.Add("OnClick", &ShopMapInfoButton::OnClick); }
};

// Shows `popup` with its first child scaled from 0.1 and faded in, as the map's pop-ups open.
void PopUp(GameObject& popup);

}  // namespace cw::game
