#pragma once
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace cw::content {

enum class BodyStyle { Hatchback, Saloon, Coupe, Estate, Pickup, OffRoader, SportsCar, Supercar, Muscle };
std::string_view BodyStyleName(BodyStyle style);

// The shape of one car model. Lengths in metres; the silhouette stations are shares of the
// length measured back from the front bumper, heights are metres above the ground.
struct CarDesign {
  BodyStyle style = BodyStyle::Saloon;
  float length = 4.6f;
  float width = 1.8f;    // body, without mirrors
  float height = 1.45f;  // roof
  float wheelbase = 2.75f;
  float frontOverhangShare = 0.55f;  // of both overhangs together, in front
  float wheelRadius = 0.33f;         // tyre outside
  float tyreWidth = 0.225f;
  float sillHeight = 0.18f;  // underside of the body
  int doors = 4;

  float noseHeight = 0.7f;
  float cowlHeight = 0.95f;  // hood at the windscreen's foot
  float beltHeight = 0.98f;  // bottom of the side windows
  float deckHeight = 0.98f;  // boot lid
  float tailHeight = 0.95f;
  float cowl = 0.3f;        // windscreen foot
  float roofFront = 0.45f;  // windscreen top
  float roofRear = 0.7f;
  float cabinRear = 0.8f;        // rear window foot
  float roofWidthShare = 0.78f;  // roof width over body width

  // Extras by style.
  bool spareWheel = false;
  bool roofRack = false;
  bool bullBar = false;
  bool bed = false;
  bool sideIntakes = false;
  bool hoodBulge = false;
  bool fenderFlares = false;

  Color accent{0.05f, 0.05f, 0.06f, 1};  // trim colour

  // Derived stations along z (front bumper positive).
  float FrontZ() const { return wheelbase * 0.5f + (length - wheelbase) * frontOverhangShare; }
  float RearZ() const { return FrontZ() - length; }
  float ZAt(float share) const { return FrontZ() - share * length; }
  float FrontAxleZ() const { return wheelbase * 0.5f; }
  float RearAxleZ() const { return -wheelbase * 0.5f; }
  // Wheel centre across: the tyre's outer face a little inside the body side.
  float TrackHalf() const { return width * 0.5f - tyreWidth * 0.5f - 0.02f; }
  // Scale of the standard wheel (0.34 m radius, 0.225 m wide) on this car.
  Vec3 WheelScale() const;
};

// The design of a catalogue car. Cars the table does not know take a style by their place in
// the catalogue, so every car still gets a body of its own.
CarDesign DesignForCar(std::string_view carId, int catalogueIndex);
CarDesign StylePreset(BodyStyle style);

inline constexpr float kStandardWheelRadius = 0.34f;  // m, the tyre models' outside at scale 1
inline constexpr float kStandardTyreWidth = 0.225f;   // m

}  // namespace cw::content
