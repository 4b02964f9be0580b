#pragma once
#include <string>

namespace cw::game {

// What this run of the game is doing: which scene, mode, map and hour.
struct SessionValues {
  std::string
      currentScene;   // set by MarketPreviewGarage, GamePlayManager, MainGarageManager; "MainGarage" or "Gameplay"
  bool menu = false;  // set by GamePlayManager, MainGarageManager, the garage showroom; true while the garage runs
  bool trafficMode = false;       // set by the garage screens
  int mainGarageOpenedCount = 0;  // read only so far
  float theGameHour = 0;          // set by MainGarageManager
  std::string currentMapID;       // not used yet
  int i = 0;  // not used yet; loop counter shared by several operations; carries nothing between them
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct Session {
  static inline SessionValues values;

  static inline std::string& currentScene = values.currentScene;
  static inline bool& menu = values.menu;
  static inline bool& trafficMode = values.trafficMode;
  static inline int& mainGarageOpenedCount = values.mainGarageOpenedCount;
  static inline float& theGameHour = values.theGameHour;
  static inline std::string& currentMapID = values.currentMapID;
  static inline int& i = values.i;
};

}  // namespace cw::game
