/*
 * Keeps one constant row per car and turns rows into marker and texture names, an engine pitch
 * table, and the values of a StockCarProperties record or a CarKeeper. A caller finds a row by ID,
 * then hands it to the naming helpers or to one of the two ApplyCatalogueEntry overloads. Nothing
 * here changes the table, so the spans and pointers handed out stay valid for the whole run. The
 * rows are filled by position, so a column has to move together with the matching field of
 * CarCatalogueEntry.
 */
#include "content/catalogue/car_catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/car/car_keeper.h"
#include "game/car/stock_car_properties.h"

namespace cw::content {

namespace {
constexpr Color kSilver{0.75f, 0.75f, 0.77f, 1};
constexpr Color kGunmetal{0.2f, 0.21f, 0.23f, 1};
constexpr Color kGold{0.83f, 0.68f, 0.21f, 1};
// Both tints are black and differ in alpha alone: 0.25 covers a quarter of what lies behind the
// glass, 0.55 a little over half.
constexpr Color kLightTint{0, 0, 0, 0.25f};
constexpr Color kDarkTint{0, 0, 0, 0.55f};
constexpr Color kRed{0.8f, 0.05f, 0.05f, 1};
constexpr Color kBlack{0.05f, 0.05f, 0.05f, 1};
constexpr Color kYellow{0.95f, 0.8f, 0.1f, 1};

// clang-format off
constexpr CarCatalogueEntry kCatalogue[] = {
  // id     model           lvl  price   diamonds torque speed handling gear  offroad weight  type          fuel
  {"010", "city hatchback",   1,      0, false,   320,  190,  0.55f,  0.45f, 1.2f,  1080,  "Hatchback",   "Petrol",
   /*body, rim colour, rim metallic, rim gloss, window, caliper*/ {0.85f, 0.1f, 0.1f, 1}, kSilver, 0.6f, 0.8f, kLightTint, kBlack,
   /*camber, height*/ 0.0f, 0.12f, /*tyre, rim, rims offered*/ "040", "R01", {"R01", "R02", "R03", "R04", "R05"},
   /*vinyls*/ 4, /*view distance, points, head lens*/ 5.6f, 1.0f, 0.8f, /*engine pitch*/ 1.60f, 0.015f},
  {"020", "family saloon",    1,  12000, false,   360,  205,  0.60f,  0.42f, 1.3f,  1300,  "Saloon",      "Petrol",
   {0.1f, 0.35f, 0.85f, 1}, kGunmetal, 0.5f, 0.8f, kLightTint, kBlack,
   0.5f, 0.12f, "040", "R02", {"R01", "R02", "R03", "R04", "R06"},
   4, 6.0f, 1.1f, 0.8f, 1.55f, 0.015f},
  {"030", "estate",           2,  25000, false,   420,  215,  0.60f,  0.40f, 1.8f,  1450,  "Estate",      "Diesel",
   {0.95f, 0.95f, 0.95f, 1}, kGold, 0.7f, 0.7f, kLightTint, kRed,
   0.0f, 0.15f, "050", "R03", {"R02", "R03", "R04", "R05", "R06"},
   5, 6.3f, 1.2f, 0.9f, 1.45f, 0.014f},
  {"040", "sports coupe",     2,  40000, false,   470,  235,  0.70f,  0.36f, 1.2f,  1320,  "Coupe",       "Petrol",
   {0.1f, 0.5f, 0.2f, 1}, kSilver, 0.8f, 0.9f, kDarkTint, kRed,
   1.5f, 0.10f, "030", "R04", {"R03", "R04", "R05", "R06", "R07"},
   5, 6.0f, 1.3f, 0.9f, 1.70f, 0.016f},
  {"050", "pickup",           3,  65000, false,   520,  210,  0.45f,  0.48f, 3.2f,  1850,  "Pickup",      "Diesel",
   {0.15f, 0.3f, 0.15f, 1}, kBlack, 0.3f, 0.5f, kDarkTint, kBlack,
   0.0f, 0.22f, "050", "R05", {"R01", "R03", "R04", "R05", "R07"},
   4, 7.0f, 1.35f, 1.0f, 1.35f, 0.012f},
  {"060", "muscle car",       3,  95000, false,   600,  260,  0.50f,  0.38f, 1.3f,  1650,  "Muscle",      "Petrol",
   {0.95f, 0.55f, 0.05f, 1}, kGunmetal, 0.9f, 0.9f, kDarkTint, kYellow,
   1.0f, 0.10f, "030", "R06", {"R04", "R05", "R06", "R07", "R08"},
   5, 6.4f, 1.5f, 1.0f, 1.40f, 0.014f},
  {"070", "sports car",       4,    300, true,    640,  300,  0.80f,  0.30f, 1.1f,  1350,  "Sports Car",  "Petrol",
   {0.95f, 0.8f, 0.1f, 1}, kBlack, 0.9f, 0.95f, kDarkTint, kRed,
   2.0f, 0.07f, "020", "R07", {"R04", "R05", "R06", "R07", "R08"},
   6, 6.1f, 1.75f, 1.1f, 1.80f, 0.017f},
  {"080", "supercar",         5,    500, true,    700,  330,  0.85f,  0.25f, 1.0f,  1400,  "Supercar",    "Hybrid",
   {0.55f, 0.55f, 0.6f, 1}, kGold, 1.0f, 1.0f, kDarkTint, kYellow,
   2.5f, 0.06f, "010", "R08", {"R03", "R05", "R06", "R07", "R08"},
   6, 6.0f, 2.0f, 1.2f, 1.90f, 0.018f},
  // Past the showroom: in the catalogue, not on sale in the garage.
  {"090", "track supercar",   5,    600, true,    690,  325,  0.82f,  0.26f, 1.0f,  1380,  "Supercar",    "Petrol",
   {0.6f, 0.6f, 0.62f, 1}, kBlack, 0.9f, 0.9f, kDarkTint, kRed,
   3.0f, 0.06f, "010", "R07", {"R02", "R04", "R06", "R07", "R08"},
   5, 6.0f, 1.9f, 1.1f, 1.85f, 0.018f},
  // The story scene's test-drive car.
  {"190", "off-roader",       4,    750, true,    540,  200,  0.50f,  0.45f, 3.6f,  2000,  "Off-Roader",  "Diesel",
   {0.35f, 0.3f, 0.2f, 1}, kGunmetal, 0.4f, 0.6f, kDarkTint, kBlack,
   0.0f, 0.22f, "060", "R05", {"R01", "R02", "R03", "R05", "R06"},
   4, 7.2f, 1.3f, 1.0f, 1.30f, 0.012f},
};
// clang-format on
}  // namespace

// The span covers the rows past the showroom too, so a caller that wants just the cars on sale has
// to stop after the first eight.
std::span<const CarCatalogueEntry> CarCatalogue() { return kCatalogue; }

// Compares the whole ID as text, so "10" does not find "010". An unknown or empty ID gives null,
// which the caller has to check before using the row.
const CarCatalogueEntry* FindCatalogueEntry(std::string_view carId) {
  auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                         [carId](const CarCatalogueEntry& e) { return e.carID == carId; });
  // The end test comes first because the end iterator must not be dereferenced; &*it then points
  // into the table itself, not at a copy.
  return it == std::end(kCatalogue) ? nullptr : &*it;
}

// Works like FindCatalogueEntry, on the shared rim list: "R05" gives the design priced 3500, an
// unlisted part number gives null.
const RimDesign* FindRimDesign(std::string_view partNo) {
  auto it =
      std::find_if(kRimDesigns.begin(), kRimDesigns.end(), [partNo](const RimDesign& r) { return r.partNo == partNo; });
  return it == kRimDesigns.end() ? nullptr : &*it;
}

// "R03" becomes "Rim_R03". The part number is not looked up, so a mistyped one still yields a
// name.
std::string RimMarkerName(std::string_view partNo) { return fmt::format("Rim_{}", partNo); }

// Car "010" with index 2 becomes "Vinyl_010_2". The index is not held against the car's
// vinylCount; VinylTextureNames is what stays within it.
std::string VinylTextureName(std::string_view carId, int index) { return fmt::format("Vinyl_{}_{}", carId, index); }

std::vector<std::string> VinylTextureNames(const CarCatalogueEntry& entry) {
  std::vector<std::string> names;
  // Position i of the result holds texture i, so the stock vinyl comes first. Car "010" has a
  // count of 4 and gets "Vinyl_010_0" to "Vinyl_010_3"; a count of 0 would give an empty list.
  for (int i = 0; i < entry.vinylCount; ++i) names.push_back(VinylTextureName(entry.carID, i));
  return names;
}

std::vector<float> EnginePitchTable(const CarCatalogueEntry& entry) {
  std::vector<float> pitch;
  // The bound is inclusive, which gives 21 entries, so an engine level can index the table
  // directly. Car "010" runs from 1.60 at level 0 to 1.60 + 20 × 0.015 = 1.90 at level 20.
  for (int level = 0; level <= kMaxEngineLevel; ++level)
    pitch.push_back(entry.enginePitchIdle + entry.enginePitchPerLevel * static_cast<float>(level));
  return pitch;
}

// Copies field by field, so a new catalogue field reaches the record only when a line is added
// here. The model text, the offered rims, the vinyl count and the two engine pitch values are left
// out; the pitch goes through the other overload.
void ApplyCatalogueEntry(const CarCatalogueEntry& entry, game::StockCarProperties& record) {
  record.carID = std::string(entry.carID);
  record.requiredLevel = entry.requiredLevel;
  record.price = entry.price;
  // Tells which currency the price counts: car "070" at 300 is priced in diamonds, car "060" at
  // 95000 is not.
  record.diamondPrice = entry.diamondPrice;
  record.stockColor = entry.stockColor;
  record.stockRimColor = entry.stockRimColor;
  record.stockTireSizeID = std::string(entry.stockTireSizeID);
  record.stockRimID = std::string(entry.stockRimID);
  // Torque and top speed are copied in catalogue units, undivided: car "010" stores 320 and 190
  // here.
  record.stockTorque = entry.stockTorque;
  record.stockTopSpeed = entry.stockTopSpeed;
  record.stockHandling = entry.stockHandling;
  record.stockGearDelay = entry.stockGearDelay;
  record.stockRimMetallic = entry.stockRimMetallic;
  record.stockRimSoftness = entry.stockRimSoftness;
  record.stockWindowColor = entry.stockWindowColor;
  record.stockCamber = entry.stockCamber;
  record.stockSuspensionHeight = entry.stockSuspensionHeight;
  record.stockLevelPointMultiplier = entry.stockLevelPointMultiplier;
  record.stockCarViewDistance = entry.stockCarViewDistance;
  record.stockCaliperColor = entry.stockCaliperColor;
  record.stockOffroadAbility = entry.stockOffroadAbility;
  record.carType = std::string(entry.carType);
  record.fuelType = std::string(entry.fuelType);
  record.weight = entry.weight;
  record.headLensStrenght = entry.headLensStrenght;
}

// Replaces the keeper's whole pitch table and raises its update flag along with it. The record is
// not touched, so a complete car needs both overloads.
void ApplyCatalogueEntry(const CarCatalogueEntry& entry, game::CarKeeper& keeper) {
  keeper.updateEnginePitch = true;
  keeper.enginePitch = EnginePitchTable(entry);
}

}  // namespace cw::content
