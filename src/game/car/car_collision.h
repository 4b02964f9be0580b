#pragma once
#include <memory>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class VehicleController;
}

namespace cw::game {

class MenuController;

// The player car's collision handler: it tells ground contact (what the jump scoring reads),
// cancels a jump that hits something, loses a drift that crashes, and turns every world trigger
// the car enters or leaves into a call on the scene's MenuController. The garage switches it off
// on showroom cars. Its behaviour is defined in game/driving/car_collision.cpp, beside the
// controller it calls.
class CarCollision : public Behaviour<CarCollision> {
 public:
  static constexpr std::string_view kTypeName = "CarCollision";
  static constexpr std::string_view kPointBoxPath = "Misc/PointBoxRigidbody";
  static constexpr std::string_view kAntiBoxPath = "Misc/AntiBoxRigidbody";
  static constexpr std::string_view kSpeedBoosterPath = "Misc/SpeedBooster";
  static constexpr std::string_view kTntEffectPath = "Misc/TntEffect";
  static constexpr float kBoostFovWidening = 7;  // degrees, both ends of the third-person range
  static constexpr float kTntForce = 1000000;
  static constexpr float kBigTntForce = 3000000;
  static constexpr float kTntRadius = 100;
  static constexpr int kBoxPoints = 300;
  static constexpr int kCashPickup = 200;
  static constexpr float kDriftCrashSpeed = 3;  // m/s of impact that loses a drift

  Ref<MenuController> menuController;        // given by the driving scene's first frame
  Ref<VehicleController> vehicleController;  // the car's own controller
  bool grounded = false;                     // all four wheels were down at the last step that changed it
  bool firstTimeGrounded = false;            // the car has landed on all four wheels at least once
  bool touched = false;                      // the car hit something while airborne
  Ref<GameObject> boosterObject;             // the running speed booster
  Ref<GameObject> g;                         // the last object it spawned

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

  // Scripted runs: the car enters or leaves `trigger` now, through the physics' own dispatch.
  void SimulateTriggerEnter(GameObject* trigger);
  void SimulateTriggerExit(GameObject* trigger);

  // Widens (+1) or narrows (−1) the chase camera's third-person field-of-view range by the boost.
  static void WidenBoostFov(int direction);
  static void PublishState(Engine& engine);
  static void BindOperations(OperationBinder<CarCollision>& b);

 private:
  VehicleController* Vehicle();
  GameObject* Spawn(std::string_view path, Vec3 position, Quat rotation);
  void SmashBox(GameObject& box, std::string_view debrisPath, std::string_view operation);
  void Explode(GameObject& tnt, float force, bool crashVoice);
  void EnterRestartZone(GameObject& zone);
  void StartBooster(GameObject& pad);
};

}  // namespace cw::game
