#pragma once
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class GameObject;
class Image;
class Label;
class Projector;
}  // namespace cw

namespace cw::game {

class CarKeeper;
class PartKeeperSimple;
class StockCarProperties;
class MainGarageManager;

// The showroom and the dealership: the display cars, the car on show, its read-outs, buying.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct ShowroomFields {
  Ref<GameObject> carPosition;        // display anchor
  std::vector<Ref<GameObject>> cars;  // the showroom instances, in the catalogue folder's order
  int currentCarNumber = 0;
  int currentDirection = 0;
  Ref<StockCarProperties> scp;
  std::string currentCarID;
  std::string carSelectToBack;
  int currentPrice = 0;
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<GameObject> currentPartsPosition;
  Ref<GameObject> partsPivot;
  Ref<Projector> carLedProjector;
  Ref<GameObject> firstCarObject;  // the single-car showroom's car
  std::vector<Ref<GameObject>> carsLockImage;
  std::vector<Ref<GameObject>> carListHighlights;  // one per car-list entry, shown on the car on show
  Ref<GameObject> carLockedParent;
  Ref<GameObject> carOwnedParent;  // what only an owned car offers in the car list (select)
  Ref<GameObject> carDashboardParent;
  Ref<GameObject> customizationButtonsParent;
  Ref<GameObject> upgradeButton;
  Ref<GameObject> openMapsButton;
  Ref<GameObject> cashPriceParent;
  Ref<Label> priceLabel;
  Ref<GameObject> diamondPriceParent;
  Ref<Label> diamondPriceLabel;
  Ref<Image> accelerationBar;
  Ref<Image> handlingBar;
  Ref<Image> offroadBar;
  Ref<GameObject> buyconfirmcaryes;  // the car part of the purchase dialog
  Ref<Label> buyCarNameLabel;
  Ref<GameObject> cashPriceConfirmationParent;
  Ref<Label> buyPriceLabel;
  Ref<Label> buyBankLabel;
  Ref<GameObject> diamondPriceConfirmationParent;
  Ref<Label> diamondConfirmPriceLabel;
  Ref<Label> diamondConfirmBankLabel;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindShowroomOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
