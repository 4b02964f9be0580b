/*
 * Prints where the garage camera, its rig, the view pivot and the car stand, first on the main
 * view and then in the car list, for a person to compare.
 */
#include "garage_fixture.h"
#include <cstdio>
namespace cw::content { namespace {
class GarageDebug : public cw::testing::GarageFixture {};
TEST_F(GarageDebug, Print) {
  auto& g = OpenGarage();
  auto pr = [&](const char* what) {
    Vec3 c = g.myCamera->transform().position(); Vec3 r = g.cameraCenter->transform().position();
    Vec3 e = g.cameraCenter->transform().eulerAngles(); Vec3 v = engine->Find("ViewPivot")->transform().localPosition();
    Vec3 car = game::TheManager::carObject->transform().position();
    std::printf("%s cam %.2f %.2f %.2f rig %.2f %.2f %.2f eul %.1f %.1f %.1f view %.2f %.2f %.2f car %.2f %.2f %.2f\n", what, c.x,c.y,c.z, r.x,r.y,r.z, e.x,e.y,e.z, v.x,v.y,v.z, car.x, car.y, car.z);
  };
  // The 1.5 seconds run 90 frames before the second reading.
  pr("main"); Click("CarsButton"); Seconds(1.5f); pr("list");
}
}}
