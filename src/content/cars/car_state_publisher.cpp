/*
 * Registers named readings of the current car with the Inspector. Each one is a callback that
 * looks the car up in TheManager when it is read, not when it is published, so publishing can
 * happen before a car exists and the readings follow a replaced car. Without a car, the id and the
 * readings made through PublishCar come back as an empty InspectValue, while the counts of mounted
 * parts are plain numbers.
 */
#include "content/cars/car_state_publisher.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/car/stock_car_properties.h"
#include "game/core/the_manager.h"
#include "platform/core/inspector.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

namespace {
using game::TheManager;

// Wraps `read` with the null check, so the lambdas passed in may use the controller without
// testing it. `read` is copied into the callback, which outlives this call.
template <typename Read>
void PublishCar(Inspector& inspector, std::string name, Read read) {
  inspector.Publish(std::move(name), [read]() -> InspectValue {
    VehicleController* c = TheManager::vehicleController.Get();
    return c ? InspectValue(read(*c)) : InspectValue{};
  });
}

// Counts the slots whose reference is set: four slots with one empty give 3.
template <size_t N>
int Mounted(const std::array<Ref<GameObject>, N>& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Ref<GameObject>& r) { return bool(r); }));
}
}  // namespace

void PublishCarState(Inspector& inspector) {
  inspector.Publish("Car.id", []() -> InspectValue {
    GameObject* car = TheManager::carObject.Get();
    auto* record = car ? car->GetComponent<game::StockCarProperties>() : nullptr;
    return record ? InspectValue(record->carID) : InspectValue{};
  });
  PublishCar(inspector, "Car.speed", [](VehicleController& c) { return c.Speed(); });
  PublishCar(inspector, "Car.gear", [](VehicleController& c) { return c.CurrentGear(); });
  PublishCar(inspector, "Car.rpm", [](VehicleController& c) { return c.EngineRPM(); });
  PublishCar(inspector, "Car.grounded", [](VehicleController& c) { return c.AllWheelsGrounded(); });
  PublishCar(inspector, "Car.position", [](VehicleController& c) {
    Vec3 p = c.transform().position();
    return fmt::format("{:.2f}, {:.2f}, {:.2f}", p.x, p.y, p.z);
  });
  PublishCar(inspector, "Car.rotation", [](VehicleController& c) {
    Vec3 e = c.transform().eulerAngles();
    return fmt::format("{:.1f}, {:.1f}, {:.1f}", e.x, e.y, e.z);
  });
  // Straight-line distance, not the length driven: a lap that ends at the start reads 0. A missing
  // start transform also reads 0, whereas a missing car gives an empty value.
  PublishCar(inspector, "Car.distance", [](VehicleController& c) {
    Transform* start = TheManager::carStartTransform.Get();
    return start ? Distance(c.transform().position(), start->position()) : 0.0f;
  });
  inspector.Publish("Car.rims", [] { return InspectValue(Mounted(TheManager::rims)); });
  inspector.Publish("Car.tires", [] { return InspectValue(Mounted(TheManager::tires)); });
  // Counted from the controller's wheels rather than from slots in TheManager, and 0 rather than
  // empty when there is no car.
  inspector.Publish("Car.calipers", [] {
    VehicleController* c = TheManager::vehicleController.Get();
    int n = 0;
    if (c)
      for (const VehicleWheel& w : c->wheels) n += w.caliper ? 1 : 0;
    return InspectValue(n);
  });
}

}  // namespace cw::content
