#pragma once
#include <string>

namespace cw::game {

// The current car's upgrade levels and the performance values made from them.
struct CarPerformanceValues {
  int currentEngineLevel = 0;           // set by the performance model
  int currentTransmissionLevel = 0;     // set by the performance model
  int currentTurboLevel = 0;            // set by the performance model
  int currentTireLevel = 0;             // set by the performance model
  int currentSuspensionLevel = 0;       // set by the performance model
  int currentNitroLevel = 0;            // set by the performance model
  float engineTorqueToSet = 0;          // set by the performance model; before the controller's ÷ 1.4
  float maxSpeedToSet = 0;              // set by the performance model; before the controller's ÷ 1.2
  float steerHelperToSet = 0;           // set by the performance model
  float gearDelayToSet = 0;             // set by the performance model; s
  float turboToSet = 0;                 // set by the performance model
  float extraNosToSet = 0;              // set by the performance model
  float transmissionBarMultiplier = 0;  // set by the performance model
  float currentOffroadAbility = 0;      // set by the performance model
  float normalizedTorque = 0;           // set by the performance model; the garage's acceleration bar, unclamped
  float normalizedHandling = 0;         // set by the performance model; the garage's handling bar, unclamped
  float normalizedOffroad = 0;          // set by the performance model; the garage's off-road bar, unclamped
  std::string currentDriveline;  // set by the performance model; label only: the car always drives all four wheels
  std::string currentCarType;    // set by the performance model
  std::string currentFuelType;   // set by the performance model
  float currentWeight = 0;       // set by the performance model
  float maxNosTank = 0;          // set by the performance model
};

// Part of TheManager, read as TheManager::name. Each name refers into `values`, so
// TheManager::ResetAll() restores every default at once.
struct CarPerformance {
  static inline CarPerformanceValues values;

  static inline int& currentEngineLevel = values.currentEngineLevel;
  static inline int& currentTransmissionLevel = values.currentTransmissionLevel;
  static inline int& currentTurboLevel = values.currentTurboLevel;
  static inline int& currentTireLevel = values.currentTireLevel;
  static inline int& currentSuspensionLevel = values.currentSuspensionLevel;
  static inline int& currentNitroLevel = values.currentNitroLevel;
  static inline float& engineTorqueToSet = values.engineTorqueToSet;
  static inline float& maxSpeedToSet = values.maxSpeedToSet;
  static inline float& steerHelperToSet = values.steerHelperToSet;
  static inline float& gearDelayToSet = values.gearDelayToSet;
  static inline float& turboToSet = values.turboToSet;
  static inline float& extraNosToSet = values.extraNosToSet;
  static inline float& transmissionBarMultiplier = values.transmissionBarMultiplier;
  static inline float& currentOffroadAbility = values.currentOffroadAbility;
  static inline float& normalizedTorque = values.normalizedTorque;
  static inline float& normalizedHandling = values.normalizedHandling;
  static inline float& normalizedOffroad = values.normalizedOffroad;
  static inline std::string& currentDriveline = values.currentDriveline;
  static inline std::string& currentCarType = values.currentCarType;
  static inline std::string& currentFuelType = values.currentFuelType;
  static inline float& currentWeight = values.currentWeight;
  static inline float& maxNosTank = values.maxNosTank;
};

}  // namespace cw::game
