#include "game/garage/car_shop_arrows_button.h"

#include "game/garage/main_garage_manager.h"

namespace cw::game {

void CarShopArrowsButton::OnClick() {
  MainGarageManager* garage = mgm.Get();
  if (!garage || right == left) return;  // an arrow points one way
  garage->LeftRightcar(right ? 1 : 0);
}

}  // namespace cw::game
