#pragma once
#include <memory>

#include "platform/core/game_object.h"

namespace cw {
class Resources;
}

namespace cw::content {

struct CarCatalogueEntry;

// "CarPrefabs/" + id + "_Car": the drivable model of a catalogue car, with its record.
//
// Root (Rigidbody, VehicleController, VehicleCameraConfig, StockCarProperties, CarCollision,
// CarKeeper, PartKeeperSimple, LensFlaresArray, CarAudio), children in this order:
//   0 Chassis: 0 Body, 1 Interior (0 Seats, 1 Dashboard, 2 Tag: the dealer's tag), 2 DoorHinge
//     (Animator "Door") → Door, 3 Cabin collider, 4 PartsParent
//   1 c (chase-camera target), 2 Wheels (wheel colliders), 3 WheelAnchors (the visible wheels:
//     anchors FL, FR, RL, RR and Calipers FL, FR, RL, RR tagged "caliper")
//   4 LensFlares (Headlights, Brakelights, Reverselights, Indicators, Backlights)
//   5 ShadowProjector → Projector, 6 Driver (a figure at the wheel, hidden), 7 HoodCamera,
//   8 InsideCamera, 9 ExitPoint, 10 SittingPoint (the seat), 11 DoorSidePoint (where the walker
//   stands to get in), 12 EngineSound, 13 SkidSound
std::unique_ptr<GameObject> BuildCarModel(Resources& resources, const CarCatalogueEntry& car, int catalogueIndex);

// "CarPartsSimple/" + id + "_PartsSimple": the display model (body, wheel anchors, calipers,
// parts anchor), with PartKeeperSimple and MeshShadowEditor.
std::unique_ptr<GameObject> BuildCarPartsSimple(Resources& resources, const CarCatalogueEntry& car, int catalogueIndex);

// "CarShadows/" + id: the soft shadow under a display car.
std::unique_ptr<GameObject> BuildCarShadow(Resources& resources, const CarCatalogueEntry& car, int catalogueIndex);

}  // namespace cw::content
