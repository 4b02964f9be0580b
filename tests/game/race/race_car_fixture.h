#pragma once
#include "../../platform/physics/physics_fixture.h"
#include "game/race/car_engine.h"

namespace cw::testing {

// A race car on flat ground: the physics fixture's car with a CarEngine on it, the wheels handed
// over in the drivetrain's order (front right, front left, rear right, rear left).
class RaceCarFixture : public PhysicsFixture {
 protected:
  Car car;
  game::CarEngine* engineOfCar = nullptr;

  // `configure` runs before the car's first frame.
  template <typename Configure>
  void BuildCar(Configure configure) {
    LoadScene([&](Scene& s) {
      Ground(s, 4000, 40);
      car = MakeCar(s, {0, RestHeight(), 0});
      auto* e = car.root->AddComponent<game::CarEngine>();
      e->_wheelCollider_Fr = car.wheels[1];
      e->_wheelCollider_Fl = car.wheels[0];
      e->_wheelCollider_Rr = car.wheels[3];
      e->_wheelCollider_Rl = car.wheels[2];
      e->_engineTorqueCurve = KeyframeCurve({{1000, 90}, {2500, 110}, {4000, 120}, {5500, 100}});
      engineOfCar = e;
      configure(*e);
    });
  }
  void BuildCar() {
    BuildCar([](game::CarEngine&) {});
  }
  // Full throttle for `steps` physics steps.
  void Drive(float throttle, int steps) {
    for (int i = 0; i < steps; ++i) {
      engineOfCar->GetInput(0, throttle, throttle, 0);
      Steps(1);
    }
  }
};

}  // namespace cw::testing
