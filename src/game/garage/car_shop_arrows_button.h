#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class MainGarageManager;

// One of the two arrows beside the car on show: steps to the next or previous showroom car.
class CarShopArrowsButton : public Behaviour<CarShopArrowsButton> {
 public:
  static constexpr std::string_view kTypeName = "CarShopArrowsButton";

  bool right = false;
  bool left = false;
  Ref<MainGarageManager> mgm;

  void OnClick();

  static void BindOperations(OperationBinder<CarShopArrowsButton>& b) {
    b.Add("OnClick", &CarShopArrowsButton::OnClick);
  }
};

}  // namespace cw::game
