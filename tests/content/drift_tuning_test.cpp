// The drift flag the scoring reads, over every catalogue car: a brisk but gripping corner is no
// drift, a handbrake turn is one at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/cars/arena_scene.h"
#include "content_car_fixture.h"
#include "game/core/the_manager.h"
#include "platform/vehicle/drift_detector.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {
namespace {

using M = game::TheManager;

class DriftTuning : public cw::testing::CarContentFixture {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  VehicleController* Build(std::string_view id) {
    OwnCar(id);
    engine->LoadSceneNow(kArenaScene);
    Frames(30);
    return M::vehicleController.Get();
  }
  static float ForwardKmh(const VehicleController& car) { return car.LocalVelocity().z * 3.6f; }
  void ReachSixty(VehicleController& car) {
    car.gasInput = 1;
    for (int i = 0; i < 1200 && ForwardKmh(car) < 60; ++i) Frames(1, kStep);
    car.gasInput = 0;
  }
};

TEST_F(DriftTuning, ACornerOfFiftyMetresAtSixtyIsNoDriftAndAHandbrakeTurnIsOneWithinAThirdOfASecond) {
  for (const CarCatalogueEntry& entry : CarCatalogue()) {
    SCOPED_TRACE(std::string(entry.carID));
    VehicleController* car = Build(entry.carID);
    ASSERT_NE(car, nullptr);
    ReachSixty(*car);
    ASSERT_GE(ForwardKmh(*car), 59.0f);

    // Round a circle of 50 m to the right at 60 km/h: pure pursuit of a point 12 m ahead on it.
    const Vec3 start = car->transform().position();
    const Vec3 forward = car->transform().forward();
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 centre = start + right * 50.0f;
    float steepest = 0;  // the body's slip angle, degrees
    float widest = 0, narrowest = 1e9f;
    bool drifted = false;
    for (int i = 0; i < 480; ++i) {  // 8 s, about 130 m of the circle
      const Vec3 at = car->transform().position();
      Vec3 radial = at - centre;
      radial.y = 0;
      const float r = radial.Length();
      const Vec3 out = radial / r;
      const Vec3 tangent{out.z, 0, -out.x};  // clockwise seen from above: turning right
      const float along = 12.0f / 50.0f;
      const Vec3 target = centre + (out * std::cos(along) + tangent * std::sin(along)) * 50.0f;
      Vec3 f = car->transform().forward();
      f.y = 0;
      Vec3 to = target - at;
      to.y = 0;
      const float cross = f.x * to.z - f.z * to.x;  // > 0: target to the left
      const float angle = std::atan2(-cross, f.x * to.x + f.z * to.z) * 57.29578f;
      car->steerInput = std::clamp(angle / 12.0f, -1.0f, 1.0f);
      car->gasInput = ForwardKmh(*car) < 60 ? 0.6f : 0.0f;
      Frames(1, kStep);
      drifted |= car->IsDrifting();
      steepest = std::max(steepest, SlipAngle(car->LocalVelocity().x, car->LocalVelocity().z));
      if (i > 60) widest = std::max(widest, r), narrowest = std::min(narrowest, r);
    }
    EXPECT_FALSE(drifted) << "slip angle up to " << steepest;
    EXPECT_GT(narrowest, 42) << "the car kept to the circle";
    EXPECT_LT(widest, 58);
    EXPECT_GT(car->Speed(), 50);

    // A handbrake turn from 60 km/h, as the handbrake button does it (drift tyres on the rear).
    car = Build(entry.carID);
    ReachSixty(*car);
    car->RefreshWheelBehaviour(true);
    car->handbrakeInput = 1;
    car->steerInput = 1;
    car->gasInput = 0.3f;
    float flagged = -1;
    for (int i = 1; i <= 60 && flagged < 0; ++i) {
      Frames(1, kStep);
      if (car->IsDrifting()) flagged = static_cast<float>(i) * kStep;
    }
    EXPECT_GE(flagged, 0) << "never flagged";
    EXPECT_LE(flagged, 0.3f + 1e-4f);
  }
}

}  // namespace
}  // namespace cw::content
