#pragma once

#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace cw

namespace cw::game {

class MainGarageManager;

// The performance upgrade screen: six upgrades, their prices, limits and widgets.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct UpgradeFields {
  Ref<GameObject> upgradeParent;
  int enginePriceUnit = 400, engineMaxLevel = 20;
  int turboPriceUnit = 300, turboMaxLevel = 20;
  int tiresPriceUnit = 250, tiresMaxLevel = 20;
  int transmissionPriceUnit = 300, transmissionMaxLevel = 20;
  int nitroPriceUnit = 500, nitroMaxLevel = 20;
  int suspensionPriceUnit = 200, suspensionMaxLevel = 20;
  Ref<Label> engineLevelLabel, enginePriceLabel;
  Ref<Image> engineFillCircle;
  Ref<GameObject> engineMaxObject;
  Ref<Button> engineButton;
  Ref<Label> turboLevelLabel, turboPriceLabel;
  Ref<Image> turboFillCircle;
  Ref<GameObject> turboMaxObject;
  Ref<Button> turboButton;
  Ref<Label> tiresLevelLabel, tiresPriceLabel;
  Ref<Image> tiresFillCircle;
  Ref<GameObject> tiresMaxObject;
  Ref<Button> tiresButton;
  Ref<Label> transmissionLevelLabel, transmissionPriceLabel;
  Ref<Image> transmissionFillCircle;
  Ref<GameObject> transmissionMaxObject;
  Ref<Button> transmissionButton;
  Ref<Label> nitroLevelLabel, nitroPriceLabel;
  Ref<Image> nitroFillCircle;
  Ref<GameObject> nitroMaxObject;
  Ref<Button> nitroButton;
  Ref<Label> suspensionLevelLabel, suspensionPriceLabel;
  Ref<Image> suspensionFillCircle;
  Ref<GameObject> suspensionMaxObject;
  Ref<Button> suspensionButton;
  int currentCustomizationPrice = 0;  // price of the last attempted purchase
  Ref<GameObject> upgradeEffectParent;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindUpgradeOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
