/*
 * Rewrites a profile's per-car entries under new key names, working directly on the key-value
 * store it is given. The suffix tables sort the entries by value type, and the table that holds a
 * suffix decides which getter and setter handle it. The public method walks players and their
 * cars, builds an old and a new key prefix for each car, and passes both to the copy helper, which
 * joins them to the suffixes. Old entries are not deleted, and no record is kept that the copy has
 * run, so a second run overwrites the new entries again.
 */
#include "game/core/update_game.h"

#include <string>
#include <string_view>

#include "game/core/profile_arrays.h"

namespace cw::game {

namespace {

// Part IDs belong here although they look numeric: the copy reads and writes them with GetString
// and SetString, so a value such as "007" keeps its leading zeros. A suffix must stand in the
// table that matches the type its value is stored as, because the table alone selects the
// accessor. The array length is deduced, so a new entry needs no other change.
constexpr std::string_view kStringSuffixes[] = {"CurrentBackBumperID",
                                                "CurrentFrontBumperID",
                                                "CurrentHoodID",
                                                "CurrentSidePanelID",
                                                "CurrentWideBodyID",
                                                "CurrentSpoilerID",
                                                "CurrentRoofScoopID",
                                                "CurrentLedID",
                                                "CurrentBarID",
                                                "CurrentTireSizeID",
                                                "CurrentTireType",
                                                "CurrentRimID",
                                                "CurrentRimType",
                                                "CurrentTireSideID",
                                                "CurrentVinylType",
                                                "CurrentVinylName",
                                                "CurrentBuildType",
                                                "CurrentFrontWindowStickerType",
                                                "CurrentBackWindowStickerType",
                                                "CurrentSideWindowStickerType"};

// Both the fitted ("Current") and the factory ("Stock") levels are copied, so the two stay
// comparable under the new keys.
constexpr std::string_view kIntSuffixes[] = {
    "ElectricLevel",        "CurrentEngineLevel",     "CurrentTransmissionLevel", "CurrentGearLevel",
    "CurrentNOSLevel",      "CurrentTurboLevel",      "CurrentSuperchargerLevel", "CurrentSteeringLevel",
    "CurrentTireLevel",     "CurrentSuspensionLevel", "CurrentBrakeLevel",        "CurrentECULevel",
    "CurrentFuelTankLevel", "StockEngineLevel",       "StockTransmissionLevel",   "StockGearLevel",
    "StockNOSLevel",        "StockTurboLevel",        "StockSuperchargerLevel",   "StockSteeringLevel",
    "StockTireLevel",       "StockSuspensionLevel",   "StockBrakeLevel",          "StockECULevel",
    "StockFuelTankLevel"};

// Paint finish, tuning and stock performance figures share this table only because all of them go
// through GetFloat and SetFloat.
constexpr std::string_view kFloatSuffixes[] = {"StockTorque",
                                               "StockTopSpeed",
                                               "StockHandling",
                                               "StockGearDelay",
                                               "CurrentVinylSoftness",
                                               "CurrentVinylMetallic",
                                               "CurrentSpoilerSoftness",
                                               "CurrentHoodSoftness",
                                               "CurrentRoofSoftness",
                                               "CurrentRoofScoopSoftness",
                                               "CurrentTrunkLidSoftness",
                                               "CurrentWideBodySoftness",
                                               "CurrentRearBumperSoftness",
                                               "CurrentFrontBumperSoftness",
                                               "CurrentDoorsSoftness",
                                               "CurrentSideSkirtsSoftness",
                                               "CurrentHoodInletSoftness",
                                               "CurrentCaliperSoftness",
                                               "CurrentBarSoftness",
                                               "CurrentSpoilerMetallic",
                                               "CurrentHoodMetallic",
                                               "CurrentRoofMetallic",
                                               "CurrentRoofScoopMetallic",
                                               "CurrentTrunkLidMetallic",
                                               "CurrentWideBodyMetallic",
                                               "CurrentRearBumperMetallic",
                                               "CurrentFrontBumperMetallic",
                                               "CurrentDoorsMetallic",
                                               "CurrentSideSkirtsMetallic",
                                               "CurrentHoodInletMetallic",
                                               "CurrentCaliperMetallic",
                                               "CurrentBarMetallic",
                                               "CurrentRimSoftness",
                                               "CurrentRimMetallic",
                                               "CurrentWeight",
                                               "CurrentSuspensionHeight",
                                               "CurrentCamber",
                                               "CurrentCarAttraction",
                                               "CurrentCarPointMultiplier",
                                               "StockCarViewDistance"};

// Kept apart from the plain values because colours are read and written through the ProfileArrays
// helpers instead of the store's own accessors.
constexpr std::string_view kColorSuffixes[] = {
    "CurrentRearBumperColor",  "CurrentFrontBumperColor", "CurrentSideSkirtsColor", "CurrentWideBodyColor",
    "CurrentDoorsColor",       "CurrentHoodColor",        "CurrentRoofColor",       "CurrentTrunkLidColor",
    "CurrentSpoilerColor",     "CurrentHoodInletColor",   "CurrentRoofScoopColor",  "CurrentCaliperColor",
    "CurrentLedColor",         "CurrentBarColor",         "CurrentRimColor",        "CurrentVinylColor",
    "CurrentFrontWindowColor", "CurrentRearWindowColor",  "CurrentSideWindowColor", "CurrentFrontLightColor",
    "CurrentRearLightColor"};

// These are strings too, but they must stay out of kStringSuffixes: their old values are dropped
// and a fixed one is written, while the matching sticker types in that table are copied.
constexpr std::string_view kStickerIdSuffixes[] = {"CurrentFrontWindowStickerID", "CurrentRearWindowStickerID",
                                                   "CurrentSideWindowStickerID"};

// Both arguments are complete key prefixes and a suffix is appended with no separator. With
// old_car "Car3" and new_car "P1Car3", the hood goes from "Car3CurrentHoodID" to
// "P1Car3CurrentHoodID".
void CopyCar(KeyValueStore& store, const std::string& old_car, const std::string& new_car) {
  auto from = [&](std::string_view suffix) { return old_car + std::string(suffix); };
  auto to = [&](std::string_view suffix) { return new_car + std::string(suffix); };
  // There is no test whether the old key exists: whatever the getter returns is written, so each
  // suffix gets a new entry and an earlier value under the new key is replaced.
  for (auto s : kStringSuffixes) store.SetString(to(s), store.GetString(from(s)));
  for (auto s : kIntSuffixes) store.SetInt(to(s), store.GetInt(from(s)));
  for (auto s : kFloatSuffixes) store.SetFloat(to(s), store.GetFloat(from(s)));
  for (auto s : kColorSuffixes) ProfileArrays::SetColor(store, to(s), ProfileArrays::GetColor(store, from(s)));
  // The old value is never read here, so a car's window sticker IDs come out as "000" whatever was
  // fitted before.
  for (auto s : kStickerIdSuffixes) store.SetString(to(s), "000");
}

}  // namespace

// Takes the players from "PlayerNames" and each player's cars from two parallel lists, where the
// same index in "MyCarsID" and "MyCarsNo" describes one car. A player with an empty ID list is
// passed over without a write.
void UpdateGame::UpdateCareerCurrentCarBug(KeyValueStore& store) {
  for (const std::string& player : ProfileArrays::GetStringArray(store, "PlayerNames")) {
    // The lists are read again for every car, as the copy writes into the same key space.
    for (size_t j = 0;; ++j) {
      auto ids = ProfileArrays::GetStringArray(store, player + "MyCarsID");
      auto numbers = ProfileArrays::GetStringArray(store, player + "MyCarsNo");
      // This test has to come before the one on the numbers, since it is the only way out of the
      // loop. With three IDs and two numbers, j = 0 and 1 are copied, j = 2 is skipped and j = 3
      // ends the loop. Numbers beyond the last ID are ignored.
      if (j >= ids.size()) break;
      // A car without a number has no old key to copy from.
      if (j >= numbers.size()) continue;
      // The old prefix holds no player name, so two players who list the same ID and number both
      // receive their copy from the same old entries.
      std::string old_car = ids[j] + numbers[j];
      CopyCar(store, old_car, player + old_car);
    }
  }
}

}  // namespace cw::game
