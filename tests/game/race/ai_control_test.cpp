// The computer driver: it steers for its target, slows for a turn ahead, and recovers from
// rolling backwards instead of reversing away.
#include "game/race/ai_control.h"

#include "race_car_fixture.h"

namespace cw {
namespace {

class AiControlTest : public testing::RaceCarFixture {
 protected:
  game::AiControl* ai = nullptr;
  Transform* target = nullptr;
  void Build(Vec3 targetAt, Quat targetFacing = Quat::Identity()) {
    BuildCar([&](game::CarEngine& e) {
      GameObject* t = e.gameObject().scene()->CreateObject("Target");
      t->transform().SetPositionAndRotation(targetAt, targetFacing);
      target = &t->transform();
      ai = e.gameObject().AddComponent<game::AiControl>();
      ai->_brakeCondition = game::BrakeCondition::TargetDirectionDiference;
      ai->_lateralWanderDistance = 0;
      ai->_accelWanderAmount = 0;
      ai->SetTarget(target);
    });
  }
};

TEST_F(AiControlTest, SteersTowardsItsTarget) {
  Build({30, 0, 30});
  Steps(3);
  EXPECT_GT(engineOfCar->_steer, 0.0f);  // the target is to the right
  EXPECT_GT(engineOfCar->_controllerThrottle, 0.0f);
}

TEST_F(AiControlTest, TargetFacingAcrossMakesItCautious) {
  Build({0, 0, 30});
  const float straight = ai->DesiredSpeed();
  target->SetRotation(Quat::Euler(0, 90, 0));
  EXPECT_LT(ai->DesiredSpeed(), straight * 0.5f);
  EXPECT_FLOAT_EQ(straight, engineOfCar->_topSpeed);
}

TEST_F(AiControlTest, RollingBackwardsItDrivesForwardAgain) {
  Build({0, 0, 200});
  Steps(2);
  car.body->SetVelocity({0, 0, -20});
  Steps(1);
  EXPECT_GT(engineOfCar->_controllerThrottle, 0.0f);
  Steps(10 * 50);
  EXPECT_GT(engineOfCar->GetCurrentMPS(), 5.0f);
}

}  // namespace
}  // namespace cw
