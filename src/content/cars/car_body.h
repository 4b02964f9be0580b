#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "content/cars/car_design.h"
#include "platform/render/mesh.h"

namespace cw::content {

// Sub-meshes of a car body, one material each.
enum BodySubMesh : int {
  kBodyPaint,
  kBodyHood,
  kBodyRoof,
  kBodyTrim,
  kBodyChrome,
  kBodyHeadLamp,
  kBodyTailLamp,  // the car's brake-light material
  kBodyIndicator,
  kBodyReverseLamp,
  kBodyPlate,
  kBodyWindscreen,
  kBodySideWindows,
  kBodySubMeshCount
};

enum InteriorSubMesh : int { kInteriorTrim, kInteriorSeat, kInteriorChrome, kInteriorSkin, kInteriorSubMeshCount };

// Everything of a car's shape the model needs: meshes in the car's space (origin on the ground,
// midway between the axles, +z forward) and the places lights, cameras and people go.
struct CarBodyGeometry {
  std::shared_ptr<Mesh> body;   // BodySubMesh materials
  std::shared_ptr<Mesh> door;   // the driver's door, in its hinge's space (BodySubMesh)
  Vec3 doorHinge;               // front edge of the driver's door
  std::shared_ptr<Mesh> seats;  // InteriorSubMesh
  std::shared_ptr<Mesh> dashboard;
  std::shared_ptr<Mesh> tag;         // a dealer's tag hanging from the mirror
  std::shared_ptr<Mesh> driver;      // a figure at the wheel
  std::shared_ptr<Mesh> simpleBody;  // the display parts' body: no interior, fewer pieces

  std::vector<Vec3> headLights, brakeLights, reverseLights, indicators, backLights;
  Vec3 seat;        // driver's seat
  Vec3 driverHead;  // interior camera
  Vec3 hoodCamera;
  Vec3 exitPoint;                     // beside the driver's door
  Vec3 chaseTarget;                   // the chase camera's child "c"
  float hoodHeightAt(float z) const;  // top of the hood
  // Boxes for the collider, in car space: lower body and cabin.
  Vec3 lowerCentre, lowerSize, cabinCentre, cabinSize;

  // Silhouette stations, kept for parts that fit the body (hoods, spoilers).
  float frontZ = 0, rearZ = 0, cowlZ = 0, cabinRearZ = 0, deckHeight = 0, tailHeight = 0;
  float noseHeight = 0, cowlHeight = 0, halfWidth = 0;
};

CarBodyGeometry BuildCarBody(const CarDesign& design, std::string_view carId);

// Top of the hood at `z`, from the nose back to the windscreen's foot.
float HoodHeightAt(const CarDesign& design, float z);

}  // namespace cw::content
