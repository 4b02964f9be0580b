#pragma once
#include <string>

namespace cw::game {

// The driving scene's running values.
struct DrivingStateValues {
  bool driftMode = false;           // set by GamePlayManager
  bool driftExtremeMode = false;    // set by GamePlayManager
  bool boosting = false;            // not used yet
  float lastFov = 0;                // not used yet
  bool useBlurEffect = false;       // not used yet
  float mileMultiplier = 1;         // read only so far; shown speeds and distances per km/h and km
  std::string currentSpeedUnit;     // not used yet
  std::string currentDistanceUnit;  // set by the garage settings
  float tireTime = 0;               // read only so far
  float durability = 0;             // read only so far
  bool burnedTires = false;         // set by MenuController
  bool dontApplyDownforce = false;  // not used yet
  float noAdTime = 0;               // set by GamePlayManager; s since the last rewarded video
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct DrivingState {
  static inline DrivingStateValues values;

  static inline bool& driftMode = values.driftMode;
  static inline bool& driftExtremeMode = values.driftExtremeMode;
  static inline bool& boosting = values.boosting;
  static inline float& lastFov = values.lastFov;
  static inline bool& useBlurEffect = values.useBlurEffect;
  static inline float& mileMultiplier = values.mileMultiplier;
  static inline std::string& currentSpeedUnit = values.currentSpeedUnit;
  static inline std::string& currentDistanceUnit = values.currentDistanceUnit;
  static inline float& tireTime = values.tireTime;
  static inline float& durability = values.durability;
  static inline bool& burnedTires = values.burnedTires;
  static inline bool& dontApplyDownforce = values.dontApplyDownforce;
  static inline float& noAdTime = values.noAdTime;
};

}  // namespace cw::game
