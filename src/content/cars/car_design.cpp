/*
 * Turns a car id into the full set of body measurements the mesh and vehicle builders work from.
 * DesignForCar is the way in: it looks the id up in a fixed table and hands the match to Scaled,
 * which starts from a StylePreset and stretches it. An id outside the table gets an unscaled
 * preset picked by its catalogue index. All of it works on values and constant tables, so the same
 * id and index give the same design again, which lets the separate builders of one car agree on
 * its shape.
 */
#include "content/cars/car_design.h"

#include <array>

namespace cw::content {

// The views point at string literals, so they stay valid for the whole run. The switch has no
// default, which lets a compiler warn when a new style lacks a name; a value outside the enum
// falls through to "car".
std::string_view BodyStyleName(BodyStyle style) {
  switch (style) {
    case BodyStyle::Hatchback:
      return "hatchback";
    case BodyStyle::Saloon:
      return "saloon";
    case BodyStyle::Coupe:
      return "coupe";
    case BodyStyle::Estate:
      return "estate";
    case BodyStyle::Pickup:
      return "pickup";
    case BodyStyle::OffRoader:
      return "offroader";
    case BodyStyle::SportsCar:
      return "sportscar";
    case BodyStyle::Supercar:
      return "supercar";
    case BodyStyle::Muscle:
      return "muscle";
  }
  return "car";
}

// x is the tyre's width and y and z its diameter, so the two proportions change independently. The
// hatchback gives 0.2 / 0.225 = 0.89 across and 0.31 / 0.34 = 0.91 in diameter.
Vec3 CarDesign::WheelScale() const {
  float d = wheelRadius / kStandardWheelRadius;
  return {tyreWidth / kStandardTyreWidth, d, d};
}

// Each case overwrites a default CarDesign, and what it leaves out keeps the default: the saloon
// sets neither tyreWidth nor sillHeight and so gets 0.225 and 0.18. In each preset the stations
// run in the order cowl, roofFront, roofRear, cabinRear, all below 1, so the cabin outline does
// not fold back on itself. Keep that order when changing a number.
CarDesign StylePreset(BodyStyle style) {
  CarDesign d;
  d.style = style;
  switch (style) {
    case BodyStyle::Hatchback:
      // Worked stations: the overhangs total 3.95 - 2.5 = 1.45 m, of which 0.6 lies in front, so
      // FrontZ is 1.25 + 0.87 = 2.12 and RearZ is 2.12 - 3.95 = -1.83. The origin stays midway
      // between the axles, not at the middle of the body.
      d.length = 3.95f, d.width = 1.74f, d.height = 1.47f, d.wheelbase = 2.5f, d.frontOverhangShare = 0.6f;
      d.wheelRadius = 0.31f, d.tyreWidth = 0.2f, d.sillHeight = 0.17f, d.doors = 4;
      d.noseHeight = 0.68f, d.cowlHeight = 0.92f, d.beltHeight = 0.96f, d.deckHeight = 0.96f, d.tailHeight = 0.92f;
      d.cowl = 0.24f, d.roofFront = 0.43f, d.roofRear = 0.87f, d.cabinRear = 0.975f, d.roofWidthShare = 0.8f;
      break;
    case BodyStyle::Saloon:
      d.length = 4.75f, d.width = 1.82f, d.height = 1.45f, d.wheelbase = 2.82f, d.frontOverhangShare = 0.52f;
      d.wheelRadius = 0.33f, d.doors = 4;
      d.noseHeight = 0.7f, d.cowlHeight = 0.95f, d.beltHeight = 0.99f, d.deckHeight = 1.0f, d.tailHeight = 0.97f;
      d.cowl = 0.3f, d.roofFront = 0.45f, d.roofRear = 0.67f, d.cabinRear = 0.8f, d.roofWidthShare = 0.78f;
      break;
    case BodyStyle::Coupe:
      d.length = 4.5f, d.width = 1.83f, d.height = 1.36f, d.wheelbase = 2.7f, d.frontOverhangShare = 0.52f;
      d.wheelRadius = 0.335f, d.doors = 2;
      d.noseHeight = 0.66f, d.cowlHeight = 0.9f, d.beltHeight = 0.93f, d.deckHeight = 0.93f, d.tailHeight = 0.9f;
      d.cowl = 0.32f, d.roofFront = 0.49f, d.roofRear = 0.63f, d.cabinRear = 0.83f, d.roofWidthShare = 0.75f;
      break;
    case BodyStyle::Estate:
      d.length = 4.85f, d.width = 1.84f, d.height = 1.5f, d.wheelbase = 2.86f, d.frontOverhangShare = 0.5f;
      d.wheelRadius = 0.335f, d.doors = 4, d.roofRack = true;
      d.noseHeight = 0.7f, d.cowlHeight = 0.96f, d.beltHeight = 1.0f, d.deckHeight = 1.0f, d.tailHeight = 0.98f;
      d.cowl = 0.29f, d.roofFront = 0.44f, d.roofRear = 0.95f, d.cabinRear = 0.985f, d.roofWidthShare = 0.8f;
      break;
    case BodyStyle::Pickup:
      d.length = 5.35f, d.width = 1.96f, d.height = 1.86f, d.wheelbase = 3.3f, d.frontOverhangShare = 0.45f;
      d.wheelRadius = 0.4f, d.tyreWidth = 0.26f, d.sillHeight = 0.36f, d.doors = 4, d.bed = true;
      d.fenderFlares = true;
      d.noseHeight = 1.08f, d.cowlHeight = 1.2f, d.beltHeight = 1.26f, d.deckHeight = 1.26f, d.tailHeight = 1.24f;
      // The cabin ends at 0.565 of the length, which leaves 0.435 * 5.35 = 2.33 m behind it for
      // the bed.
      d.cowl = 0.26f, d.roofFront = 0.36f, d.roofRear = 0.53f, d.cabinRear = 0.565f, d.roofWidthShare = 0.86f;
      d.accent = {0.1f, 0.1f, 0.1f, 1};
      break;
    case BodyStyle::OffRoader:
      d.length = 4.45f, d.width = 1.9f, d.height = 1.92f, d.wheelbase = 2.62f, d.frontOverhangShare = 0.45f;
      d.wheelRadius = 0.41f, d.tyreWidth = 0.27f, d.sillHeight = 0.38f, d.doors = 4;
      d.spareWheel = true, d.roofRack = true, d.bullBar = true, d.fenderFlares = true;
      d.noseHeight = 1.1f, d.cowlHeight = 1.22f, d.beltHeight = 1.28f, d.deckHeight = 1.28f, d.tailHeight = 1.3f;
      d.cowl = 0.22f, d.roofFront = 0.3f, d.roofRear = 0.97f, d.cabinRear = 0.99f, d.roofWidthShare = 0.9f;
      d.accent = {0.12f, 0.12f, 0.11f, 1};
      break;
    case BodyStyle::SportsCar:
      d.length = 4.4f, d.width = 1.86f, d.height = 1.26f, d.wheelbase = 2.5f, d.frontOverhangShare = 0.55f;
      d.wheelRadius = 0.335f, d.tyreWidth = 0.255f, d.sillHeight = 0.13f, d.doors = 2;
      d.noseHeight = 0.56f, d.cowlHeight = 0.84f, d.beltHeight = 0.87f, d.deckHeight = 0.86f, d.tailHeight = 0.86f;
      d.cowl = 0.4f, d.roofFront = 0.55f, d.roofRear = 0.66f, d.cabinRear = 0.88f, d.roofWidthShare = 0.7f;
      break;
    case BodyStyle::Supercar:
      d.length = 4.55f, d.width = 2.0f, d.height = 1.13f, d.wheelbase = 2.66f, d.frontOverhangShare = 0.5f;
      d.wheelRadius = 0.345f, d.tyreWidth = 0.29f, d.sillHeight = 0.11f, d.doors = 2, d.sideIntakes = true;
      // The heights rise all the way from nose to tail here, giving a wedge; the saloon, by
      // contrast, drops again after the deck.
      d.noseHeight = 0.44f, d.cowlHeight = 0.7f, d.beltHeight = 0.79f, d.deckHeight = 0.84f, d.tailHeight = 0.86f;
      d.cowl = 0.29f, d.roofFront = 0.45f, d.roofRear = 0.58f, d.cabinRear = 0.77f, d.roofWidthShare = 0.66f;
      break;
    case BodyStyle::Muscle:
      d.length = 4.85f, d.width = 1.92f, d.height = 1.37f, d.wheelbase = 2.86f, d.frontOverhangShare = 0.5f;
      d.wheelRadius = 0.35f, d.tyreWidth = 0.27f, d.sillHeight = 0.16f, d.doors = 2, d.hoodBulge = true;
      d.noseHeight = 0.78f, d.cowlHeight = 0.93f, d.beltHeight = 0.96f, d.deckHeight = 0.95f, d.tailHeight = 0.94f;
      d.cowl = 0.41f, d.roofFront = 0.54f, d.roofRear = 0.67f, d.cabinRear = 0.86f, d.roofWidthShare = 0.74f;
      break;
  }
  return d;
}

namespace {

// One table row: a style plus what sets this car apart from it. The scales default to 1, so a row
// with just an id and a style is the plain preset.
struct Entry {
  std::string_view id;
  BodyStyle style;
  float lengthScale = 1, widthScale = 1, heightScale = 1;
  Color accent{0, 0, 0, 0};  // 0 alpha: the style's own
};

// Each catalogue car's body: the starter is a small hatchback, the dearer cars grow lower and
// wider, the story car is the off-roader the dealer hands over.
constexpr std::array kTable{
    Entry{"010", BodyStyle::Hatchback},
    Entry{"020", BodyStyle::Saloon, 0.98f},
    Entry{"030", BodyStyle::Estate},
    Entry{"040", BodyStyle::Coupe},
    Entry{"050", BodyStyle::Pickup},
    Entry{"060", BodyStyle::Muscle},
    Entry{"070", BodyStyle::SportsCar},
    Entry{"080", BodyStyle::Supercar},
    Entry{"090", BodyStyle::Supercar, 1.03f, 1.01f, 0.97f, Color{0.6f, 0.6f, 0.62f, 1}},
    Entry{"100", BodyStyle::SportsCar, 1.04f, 1.02f, 0.98f},
    Entry{"110", BodyStyle::Coupe, 1.03f},
    Entry{"190", BodyStyle::OffRoader},
};

// Holds each of the nine styles once, in an order of its own rather than the enum's. Reordering or
// resizing it changes the body of cars that are not in the table.
constexpr std::array kFallbackOrder{BodyStyle::Hatchback, BodyStyle::Saloon,   BodyStyle::Estate,
                                    BodyStyle::Coupe,     BodyStyle::Pickup,   BodyStyle::Muscle,
                                    BodyStyle::SportsCar, BodyStyle::Supercar, BodyStyle::OffRoader};

// Stretches the preset in three independent directions. Wheel radius, tyre width and sill height
// stay as they are, so a lower car keeps its wheels and ground clearance. For "090" the length
// becomes 4.55 * 1.03 = 4.69 m and the height 1.13 * 0.97 = 1.10 m.
CarDesign Scaled(const Entry& e) {
  CarDesign d = StylePreset(e.style);
  d.length *= e.lengthScale;
  // The wheelbase grows with the length so that the overhangs keep their proportion and the axles
  // stay at the same share of the body.
  d.wheelbase *= e.lengthScale;
  d.width *= e.widthScale;
  float h = e.heightScale;
  d.height *= h;
  // The silhouette heights must follow the roof height; otherwise a lowered roof would come down
  // onto an unchanged belt line and squash the windows.
  d.noseHeight *= h, d.cowlHeight *= h, d.beltHeight *= h, d.deckHeight *= h, d.tailHeight *= h;
  if (e.accent.a > 0) d.accent = e.accent;
  return d;
}

}  // namespace

// The first row with a matching id wins, and the index matters only when no row matches.
CarDesign DesignForCar(std::string_view carId, int catalogueIndex) {
  for (const Entry& e : kTable)
    if (e.id == carId) return Scaled(e);
  // A negative index is raised to 0 before the cast, since as a size_t it would turn into a huge
  // number and pick an arbitrary style. Larger indexes wrap round: 12 % 9 = 3 gives the coupe.
  size_t i = static_cast<size_t>(catalogueIndex < 0 ? 0 : catalogueIndex) % kFallbackOrder.size();
  return StylePreset(kFallbackOrder[i]);
}

}  // namespace cw::content
