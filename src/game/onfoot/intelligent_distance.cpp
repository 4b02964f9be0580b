#include "game/onfoot/intelligent_distance.h"

#include <cmath>
#include <string>

#include "game/core/the_manager.h"
#include "platform/core/math.h"
#include "platform/ui/label.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
void SetShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}
}  // namespace

void IntelligentDistanceCalculator1::Start() {
  if (!target)
    if (VehicleController* car = TheManager::vehicleController.Get()) target = &car->transform();
}

void IntelligentDistanceCalculator1::Update() {
  Transform* car = target.Get();
  Transform* camera = playerCamera.Get();
  if (!car || !camera) return;
  distance = Distance(camera->position(), car->position());
  SetShown(destinatonImage, false);
  const Vec3 p = camera->InverseTransformPoint(car->position());
  if (Transform* arrow = arrow2D_Object.Get())
    arrow->SetLocalEulerAngles({0, 180, std::atan2(p.x, p.z - 3) * kRad2Deg});
  const bool far = distance >= kHideWithin;
  SetShown(arrowImage, far);
  if (Label* text = distanceWithArrow_Text.Get()) {
    const std::string shown = std::to_string(static_cast<long long>(RoundHalfEven(distance))) + "m";
    if (text->text != shown) text->text = shown;
    text->SetEnabled(far);
  }
}

}  // namespace cw::game
