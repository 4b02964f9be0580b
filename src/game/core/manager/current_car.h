#pragma once
#include <string>

namespace cw::game {

// The current car: its identity and the choices stored for it.
struct CurrentCarValues {
  std::string currentCarID;            // set by CarAssembly, GetCurrentCarValues, the garage showroom
  std::string currentPlayerName;       // set by MainGarageManager; player prefix of keys; the game keeps it empty
  int currentCarLevel = 0;             // set by GetCurrentCarValues; the record's requiredLevel
  std::string currentRimType;          // set by GetCurrentCarValues
  std::string currentRimID;            // set by GetCurrentCarValues, the garage showroom; partNo of the mounted rim
  std::string currentTireSizeID;       // set by GetCurrentCarValues, the garage showroom
  std::string currentTireType;         // set by GetCurrentCarValues; tyre folder name
  std::string currentHoodID;           // set by GetCurrentCarValues
  std::string currentRoofScoopID;      // set by GetCurrentCarValues
  std::string currentSpoilerID;        // set by GetCurrentCarValues
  std::string currentVinylID;          // set by GetCurrentCarValues; stored "CurrentVinylName"
  std::string currentVinylType;        // set by GetCurrentCarValues
  std::string currentWindowStickerID;  // set by GetCurrentCarValues
  std::string currentTireSideID;       // set by GetCurrentCarValues
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct CurrentCar {
  static inline CurrentCarValues values;

  static inline std::string& currentCarID = values.currentCarID;
  static inline std::string& currentPlayerName = values.currentPlayerName;
  static inline int& currentCarLevel = values.currentCarLevel;
  static inline std::string& currentRimType = values.currentRimType;
  static inline std::string& currentRimID = values.currentRimID;
  static inline std::string& currentTireSizeID = values.currentTireSizeID;
  static inline std::string& currentTireType = values.currentTireType;
  static inline std::string& currentHoodID = values.currentHoodID;
  static inline std::string& currentRoofScoopID = values.currentRoofScoopID;
  static inline std::string& currentSpoilerID = values.currentSpoilerID;
  static inline std::string& currentVinylID = values.currentVinylID;
  static inline std::string& currentVinylType = values.currentVinylType;
  static inline std::string& currentWindowStickerID = values.currentWindowStickerID;
  static inline std::string& currentTireSideID = values.currentTireSideID;
};

}  // namespace cw::game
