/*
 * Two behaviours measure, each frame, how far the camera is from a target. Both wrap their own
 * scene references in a temporary DistanceArrow, and its Point measures, turns the arrow and
 * decides what is shown. One takes its target from the current vehicle controller, the other from
 * the first route point of the Cutscene along with the arrow parts. The second also registers
 * itself in a static reference, which PublishState hands to the inspector, so Start claims it and
 * OnDestroy gives it back.
 */
#include "game/onfoot/intelligent_distance.h"

#include <cmath>
#include <string>

#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/onfoot/cutscene.h"
#include "platform/core/engine.h"
#include "platform/core/inspector.h"
#include "platform/core/math.h"
#include "platform/ui/label.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
void SetShown(GameObject* g, bool shown) {
  // Point runs every frame, so SetActive is called only when the state really changes; a null
  // object is skipped.
  if (g && g->activeSelf() != shown) g->SetActive(shown);
}
}  // namespace

float DistanceArrow::Point(const Transform& camera, Vec3 target) const {
  const float d = Distance(camera.position(), target);
  SetShown(destinatonImage, false);
  const Vec3 p = camera.InverseTransformPoint(target);
  // Only x (sideways) and z (ahead) count, so a target's height does not tilt the arrow. With p.x
  // = 10 and p.z = 13 the angle is atan2(10, 10) = 45 degrees. A target less than 3 units ahead
  // already counts as behind: x = 0, z = 2 gives atan2(0, -1) = 180 degrees.
  if (arrow2D_Object) arrow2D_Object->SetLocalEulerAngles({0, 180, std::atan2(p.x, p.z - 3) * kRad2Deg});
  const bool far = d >= kHideWithin;
  SetShown(arrowImage, far);
  if (Label* text = distanceWithArrow_Text) {
    // Halves go to the even number, so 42.5 reads "42m" and 43.5 reads "44m". The cast drops the
    // decimals that to_string would print for a float.
    const std::string shown = std::to_string(static_cast<long long>(RoundHalfEven(d))) + "m";
    if (text->text != shown) text->text = shown;
    text->SetEnabled(far);
  }
  return d;
}

void IntelligentDistanceCalculator1::Start() {
  // A target set beforehand wins. Without a car it stays null and Update returns early.
  if (!target)
    if (VehicleController* car = TheManager::vehicleController.Get()) target = &car->transform();
}

void IntelligentDistanceCalculator1::Update() {
  Transform* car = target.Get();
  Transform* camera = playerCamera.Get();
  if (!car || !camera) return;
  distance =
      DistanceArrow{arrow2D_Object.Get(), arrowImage.Get(), destinatonImage.Get(), distanceWithArrow_Text.Get()}.Point(
          *camera, car->position());
}

void IntelligentDistanceCalculator::Start() {
  const std::string scene = engine().activeSceneName();
  if (scene == scenes::kFreeroam || scene == scenes::kStunt) {
    SetEnabled(false);
    engine().Destroy(this);
    // Leaving here keeps an instance that is being removed from claiming _instance or publishing
    // its fields.
    return;
  }
  // The first instance keeps the slot; a later one runs without taking it over.
  if (!_instance) _instance = this;
  if (Cutscene* story = Cutscene::_instance.Get()) {
    if (!story->points.empty())
      if (GameObject* first = story->points[0].Get()) target = &first->transform();
    arrow2D_Object = story->arrow2D_Object;
    arrowImage = story->arrowImage;
    destinatonImage = story->destinatonImage;
  }
  PublishState(engine());
}

void IntelligentDistanceCalculator::OnDestroy() {
  // Only the registered instance clears the slot, so destroying a second one leaves the first in
  // place.
  if (_instance.Get() == this) _instance = {};
}

void IntelligentDistanceCalculator::Update() {
  Transform* to = target.Get();
  Transform* camera = playerCamera.Get();
  if (!to || !camera) return;
  Cutscene* story = Cutscene::_instance.Get();
  // The label is read from the Cutscene on each frame, not stored like the other parts. Without a
  // Cutscene it is null and Point skips the text.
  distance = DistanceArrow{arrow2D_Object.Get(), arrowImage.Get(), destinatonImage.Get(),
                           story ? story->distanceWithArrow_Text.Get() : nullptr}
                 .Point(*camera, to->position());
}

void IntelligentDistanceCalculator::PublishState(Engine& engine) {
  const InstanceFields publish(engine.inspector(), "IntelligentDistanceCalculator", _instance);
  publish("distance", [](const IntelligentDistanceCalculator& c) { return c.distance; });
  publish("target", [](const IntelligentDistanceCalculator& c) {
    return c.target ? c.target->gameObject().name() : std::string();
  });
  publish("playerCamera", [](const IntelligentDistanceCalculator& c) {
    return c.playerCamera ? c.playerCamera->gameObject().name() : std::string();
  });
  publish("arrow2D_Object", [](const IntelligentDistanceCalculator& c) {
    return c.arrow2D_Object ? c.arrow2D_Object->localEulerAngles().z : 0.0f;
  });
  publish("arrowImage",
          [](const IntelligentDistanceCalculator& c) { return c.arrowImage && c.arrowImage->activeInHierarchy(); });
  publish("destinatonImage", [](const IntelligentDistanceCalculator& c) {
    return c.destinatonImage && c.destinatonImage->activeInHierarchy();
  });
}

}  // namespace cw::game
