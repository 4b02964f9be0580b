/*
 * Fills the labels of a speed-camera icon once, from the components found under its parent start.
 * Icons of other event kinds are left as they are.
 */
#include "game/driving/event_icon_keeper.h"

#include <cmath>
#include <string>

#include "game/core/the_manager.h"
#include "game/driving/event_properties.h"
#include "game/driving/speed_camera_keeper.h"
#include "game/driving/world_icon_labels.h"
#include "platform/ui/format.h"

namespace cw::game {

void EventIconKeeper::Start() {
  GameObject* start = gameObject().parentObject();
  auto* event = start ? start->GetComponentInChildren<EventProperties>(true) : nullptr;
  if (!event || event->eventType != "SpeedCamera") return;
  // An icon without labels of its own gets a card on the HUD that follows it.
  if (!eventNameLabel && !eventPurposeLabel && !eventCashLabel)
    if (WorldIconLabels* labels = WorldIconLabels::_instance.Get()) labels->Attach(*this);
  auto* camera = start->GetComponentInChildren<SpeedCameraKeeper>(true);
  // The product is rounded up after the unit conversion: 101 times a multiplier of 0.5 is 50.5 and
  // shows 51. Without a SpeedCameraKeeper it shows 0.
  const float speed = camera ? std::ceil(camera->requiredSpeed * TheManager::mileMultiplier) : 0;
  // The labels are read only now because Attach may have just supplied them.
  if (Label* l = eventNameLabel.Get()) l->text = "SPEED CAMERA";
  if (Label* l = eventPurposeLabel.Get())
    l->text = FormatNumber(static_cast<int>(speed), "f0") + " " + TheManager::currentSpeedUnit;
  if (Label* l = eventCashLabel.Get()) l->text = FormatNumber(event->cashReward, "n0");
}

}  // namespace cw::game
