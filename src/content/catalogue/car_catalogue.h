#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace cw::game {
class CarKeeper;
class StockCarProperties;
}  // namespace cw::game

namespace cw::content {

// The car catalogue as data. The car models are built from it and carry each row as their
// StockCarProperties record at "CarPrefabs/" + carID + "_Car".
//
// Naming scheme the models follow:
// - Car IDs are three digits; the showroom is the first eight in ID order. "010" is the starter,
//   showroom indices 2 to 5 are the daily-reward cars, "190" is the story scene's test-drive car.
// - Rims are shared designs ("R01"…); a car offers some of them, and its stockRimID is one of those.
//   Their purchase markers are RimMarkerName(partNo), bought once for every car that offers it.
// - A car's own vinyl textures are VinylTextureName(carID, i); texture 0 is the stock vinyl.
// - Tyre size IDs are kTireSizeIDs, "010" the largest rim and "070" the smallest.
// Marker names start with a letter and hold '_', so they meet no stored key, car-prefixed key or
// map, event or pickup key.

inline constexpr std::array<std::string_view, 7> kTireSizeIDs = {"010", "020", "030", "040", "050", "060", "070"};
inline constexpr int kMaxEngineLevel = 20;  // the garage's highest engine upgrade

struct RimDesign {
  std::string_view partNo;
  int price;  // cash
};

inline constexpr std::array<RimDesign, 8> kRimDesigns = {{
    {"R01", 1500},
    {"R02", 2000},
    {"R03", 2500},
    {"R04", 3000},
    {"R05", 3500},
    {"R06", 4500},
    {"R07", 5500},
    {"R08", 7000},
}};

struct CarCatalogueEntry {
  std::string_view carID;
  std::string_view model;  // what the car is; not shown
  int requiredLevel;       // multiplies every garage price for the car
  int price;
  bool diamondPrice;
  float stockTorque;     // catalogue units; the controller gets ÷ 1.4 in N·m
  float stockTopSpeed;   // catalogue units; the controller gets ÷ 1.2 in km/h
  float stockHandling;   // steering-helper strength, 0…1
  float stockGearDelay;  // s
  float stockOffroadAbility;
  float weight;  // kg
  std::string_view carType;
  std::string_view fuelType;
  Color stockColor;  // body, hood, roof and spoiler
  Color stockRimColor;
  float stockRimMetallic;
  float stockRimSoftness;
  Color stockWindowColor;  // alpha is the tint
  Color stockCaliperColor;
  float stockCamber;            // degrees
  float stockSuspensionHeight;  // m
  std::string_view stockTireSizeID;
  std::string_view stockRimID;
  std::array<std::string_view, 5> rims;  // rim designs offered, by part number
  int vinylCount;                        // own vinyl textures, the stock one included
  float stockCarViewDistance;            // m behind the car
  float stockLevelPointMultiplier;
  float headLensStrenght;
  float enginePitchIdle;      // maximum engine-sound pitch at engine level 0
  float enginePitchPerLevel;  // added per engine level
};

// Every car, in ID order.
std::span<const CarCatalogueEntry> CarCatalogue();
const CarCatalogueEntry* FindCatalogueEntry(std::string_view carId);
const RimDesign* FindRimDesign(std::string_view partNo);

std::string RimMarkerName(std::string_view partNo);
std::string VinylTextureName(std::string_view carId, int index);
std::vector<std::string> VinylTextureNames(const CarCatalogueEntry& entry);
// Maximum engine-sound pitch for engine levels 0…kMaxEngineLevel.
std::vector<float> EnginePitchTable(const CarCatalogueEntry& entry);

// Fills the record's catalogue values; the model's own parts (material, vinyl textures, rim
// templates, driver anchors) are the model builder's.
void ApplyCatalogueEntry(const CarCatalogueEntry& entry, game::StockCarProperties& record);
// The engine-sound pitch table.
void ApplyCatalogueEntry(const CarCatalogueEntry& entry, game::CarKeeper& keeper);

}  // namespace cw::content
