/*
 * Refreshes the TrafficSystem beside it at start and then once a second, filling in the player
 * when none is set and switching the headlights by the game hour.
 */
#include "content/traffic/traffic_player_link.h"

#include "game/core/the_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/operations.h"
#include "platform/core/scene.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::content {

void TrafficPlayerLink::Start() {
  Refresh();
  InvokeRepeating("Refresh", 1, 1);
}

void TrafficPlayerLink::Refresh() {
  auto* traffic = gameObject().GetComponent<TrafficSystem>();
  if (!traffic) return;
  if (!traffic->player) {
    VehicleController* car = game::TheManager::vehicleController.Get();
    if (!car) car = gameObject().scene()->FindObjectOfType<VehicleController>();
    if (car) traffic->player = &car->transform();
  }
  float hour = game::TheManager::theGameHour;
  // The night runs over midnight, hence the "or": with the default hours 18.5, 23 and 3 give on,
  // 6.5 gives off.
  int on = hour >= duskHour || hour < dawnHour ? 1 : 0;
  // The initial −1 equals neither state, so the first pass that gets here sets the lights.
  if (on != lightsOn_) {
    traffic->SetHeadlights(on == 1);
    lightsOn_ = on;
  }
}

}  // namespace cw::content
