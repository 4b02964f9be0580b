#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace cw {
class Animator;
}

namespace cw::game {

// The catalogue record on every car model. The model's template is also read as the record alone
// (prices, level and stock values) without being instantiated.
class StockCarProperties : public Behaviour<StockCarProperties> {
 public:
  static constexpr std::string_view kTypeName = "StockCarProperties";

  // Driver anchors for leaving and entering the car.
  Ref<Transform> exitPoint;
  Ref<Transform> Sittingpoint;
  Ref<Transform> driver;
  Ref<Animator> door;  // bool parameter "Door" opens it

  std::shared_ptr<Material> mat;                  // main body material, shared by every instance
  std::vector<std::shared_ptr<Texture>> texture;  // the car's own vinyls; [0] is the stock vinyl
  std::vector<Ref<GameObject>> rims;              // rim templates, each with PartProperties

  std::string carID;
  int requiredLevel = 1;  // car level: multiplies the garage's prices
  int price = 0;
  bool diamondPrice = false;  // price is in diamonds instead of cash

  Color stockColor;
  Color stockRimColor;
  std::string stockTireSizeID;
  std::string stockRimID;    // partNo of one of `rims`
  float stockTorque = 0;     // before the controller's ÷ 1.4
  float stockTopSpeed = 0;   // before the controller's ÷ 1.2
  float stockHandling = 0;   // steering-helper strength
  float stockGearDelay = 0;  // s
  float stockRimMetallic = 0;
  float stockRimSoftness = 0;
  Color stockWindowColor;
  float stockCamber = 0;            // degrees
  float stockSuspensionHeight = 0;  // m of suspension travel
  float stockLevelPointMultiplier = 0;
  float stockCarViewDistance = 0;  // m behind the car
  Color stockCaliperColor;
  float stockOffroadAbility = 0;
  std::string carType;
  std::string fuelType;
  float weight = 0;  // kg

  // Lateral wheel positions, measured by the garage on the showroom instance.
  float stockFrontPositionX = 0;
  float stockRearPositionX = 0;
  // The garage's mounted tyres and rims, front left, front right, rear left, rear right.
  std::array<Ref<GameObject>, 4> tiresFirst;
  std::array<Ref<GameObject>, 4> rimsFirst;

  float headLensStrenght = 1;
};

}  // namespace cw::game
