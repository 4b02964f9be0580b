#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/material.h"

namespace cw {
class Engine;
class GameObject;
class Transform;
class VehicleController;
class ChaseCamera;
class Camera;
class Light;
class ParticleSystem;
class AudioSource;
class MotionBlurEffect;
class Label;
}  // namespace cw

namespace cw::game {

class CarKeeper;
class PartKeeperSimple;
class StockCarProperties;
class CarCollision;
class MenuController;
class ShopManager;

// The static hub every subsystem meets at: the current car and what is fitted to it, its
// performance, the built car's objects, the career rules and the references scene controllers
// publish for each other. It outlives scenes; references into a scene read as empty once that
// scene is gone. Operations that need the profile, the resources or the clocks take the engine.
class TheManager {
 public:
  TheManager() = delete;

  // ---- Current car identity and stored choices -------------------------------------------------
  static inline std::string currentCarID;
  static inline std::string currentPlayerName;  // player prefix of keys; the game keeps it empty
  static inline int currentCarLevel = 0;        // the record's requiredLevel
  static inline std::string currentRimType;
  static inline std::string currentRimID;  // partNo of the mounted rim
  static inline std::string currentTireSizeID;
  static inline std::string currentTireType;  // tyre folder name
  static inline std::string currentHoodID;
  static inline std::string currentRoofScoopID;
  static inline std::string currentSpoilerID;
  static inline std::string currentVinylID;  // stored "CurrentVinylName"
  static inline std::string currentVinylType;
  static inline std::string currentWindowStickerID;
  static inline std::string currentTireSideID;

  // Loads the current car's identity and stored choices. With `getRealCarValues` the car is the
  // stored "CurrentCarID"; otherwise the caller has set `currentCarID` already.
  static void GetCurrentCarValues(Engine& engine, bool getRealCarValues);
  // Chase-camera distance of the built car's record; 0 with no car built.
  static float stockCarViewDistance();
  static int currentGraphicsLevel(Engine& engine);

  // ---- Upgrade levels and performance values -----------------------------------------------------
  static inline int currentEngineLevel = 0;
  static inline int currentTransmissionLevel = 0;
  static inline int currentTurboLevel = 0;
  static inline int currentTireLevel = 0;
  static inline int currentSuspensionLevel = 0;
  static inline int currentNitroLevel = 0;
  static inline float engineTorqueToSet = 0;  // before the controller's ÷ 1.4
  static inline float maxSpeedToSet = 0;      // before the controller's ÷ 1.2
  static inline float steerHelperToSet = 0;
  static inline float gearDelayToSet = 0;  // s
  static inline float turboToSet = 0;
  static inline float extraNosToSet = 0;
  static inline float transmissionBarMultiplier = 0;
  static inline float currentOffroadAbility = 0;
  // The garage's acceleration, handling and off-road bars, unclamped.
  static inline float normalizedTorque = 0;
  static inline float normalizedHandling = 0;
  static inline float normalizedOffroad = 0;
  static inline std::string currentDriveline;  // label only: the car always drives all four wheels
  static inline std::string currentCarType;
  static inline std::string currentFuelType;
  static inline float currentWeight = 0;
  static inline float maxNosTank = 0;

  // Working values := the current car's stock values.
  static void GetStockPerformanceValues(Engine& engine);
  // Upgrade levels := the current car's stored levels.
  static void GetCurrentPerformanceValues(Engine& engine);
  // Loads the levels and adds their effect to the working values; run the stock step first.
  static void GetPerformanceValues(Engine& engine);
  // Stock, levels, then the garage's three bars and labels.
  static void GetNormalizedPerformanceValues(Engine& engine, bool getRealStockValues);
  // Stock, levels, then every performance setting onto `vehicleController`.
  static void SetCarPerformance(Engine& engine);
  static void RefillNOSTank();
  // 0 automatic, 1 manual.
  static int currentGearShiftingType(Engine& engine);
  static std::string_view defaultDrivelineTransmission();

  // ---- The built car and its parts -------------------------------------------------------------
  static inline Ref<GameObject> carObject;
  static inline Ref<VehicleController> vehicleController;
  static inline Ref<ChaseCamera> chaseCamera;
  static inline Ref<CarCollision> carCollision;
  static inline Ref<CarKeeper> carKeeper;
  static inline Ref<GameObject> carPartsSimple;
  static inline Ref<PartKeeperSimple> currentPartKeeperSimple;
  static inline Ref<GameObject> currentPartsPosition;
  static inline std::array<Ref<GameObject>, 4> currentWheelPositions;  // FL, FR, RL, RR
  static inline std::array<Ref<GameObject>, 4> rims;
  static inline std::array<Ref<GameObject>, 4> tires;
  static inline std::vector<Ref<GameObject>> calipers;
  static inline Ref<GameObject> brakeLensFlares;
  static inline Ref<GameObject> backLensFlares;
  static inline Ref<GameObject> reverseLensFlares;
  static inline Ref<GameObject> headLensFlares;
  static inline Ref<GameObject> indicatorLensFlares;
  static inline Ref<GameObject> headLightsParent;
  static inline Ref<Light> headLight;
  static inline Ref<GameObject> nosLightEffectParent;
  static inline std::vector<Ref<ParticleSystem>> nosLights;
  static inline Ref<GameObject> cinematicCameraPositionsParent;
  static inline Ref<AudioSource> offroadAudioSource;
  static inline Ref<Transform> carStartTransform;
  static inline std::shared_ptr<Material> carMainMaterial;
  static inline std::shared_ptr<Material> rimMat;
  static inline std::shared_ptr<Material> tireSideMat;
  static inline std::shared_ptr<Material> brakeLightMat;
  static inline std::shared_ptr<Material> diskMat;
  static inline std::shared_ptr<Material> diskMatDiffuse;
  static inline std::shared_ptr<Material> wheelsLOD;
  static inline std::shared_ptr<Material> carLedMat;
  static inline std::shared_ptr<Material> skidMat;
  static inline float stockFrontPositionX = 0;
  static inline float stockRearPositionX = 0;
  static inline bool carInstantiated = false;
  static inline float widthFactorForWideBodies = 0.05f;
  static inline float brakeLightsOnDefaultEmmision = 0.5f;
  static inline float softnessMultiplier = 0.92f;

  // ---- Career and economy ------------------------------------------------------------------------
  static constexpr int kLeagueCount = 11;
  static constexpr std::array<std::string_view, kLeagueCount> leagues = {
      "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
      "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
  static constexpr std::array<int, kLeagueCount> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                                 2000, 3100, 4500, 6000, 7900};
  // Game time of the last rewarded video, s; far enough back that the first one is allowed.
  static inline float lastWatchedRewarded = -1800;

  static int currentCup(Engine& engine);
  static std::string_view currentLeague(int cup);
  // The stored event level; the league is not used.
  static int currentEventLevel(Engine& engine, std::string_view league);
  static int desiredCashBet(Engine& engine);
  static float currentCarAttraction(Engine& engine);
  static float currentCarPointMultiplier(Engine& engine);
  static float currentLevelPointMultiplier(Engine& engine);
  static void AddLevelPoints(Engine& engine, float levelPoint);
  // Price of a part fitted to the current car: level² × price × 4, rounded half to even.
  static int partPrice(int price);
  // Price of paint work on the current car: price × level.
  static int paintPrice(int price);
  static bool shouldRewardedVideoEnabled(Engine& engine);

  // ---- Garage state ------------------------------------------------------------------------------
  static inline bool menu = false;  // true while the garage runs
  static inline bool trafficMode = false;
  static inline int mainGarageOpenedCount = 0;
  static inline float theGameHour = 0;
  static inline std::string currentMapID;
  static inline float currentHeadLensFlareStrenght = 0;
  static inline std::shared_ptr<Material> hoodMat;
  static inline std::shared_ptr<Material> roofMat;
  static inline std::shared_ptr<Material> spoilerMat;
  static inline std::shared_ptr<Material> windowMat;
  static inline std::shared_ptr<Material> sideBackWindowMat;
  static inline std::shared_ptr<Material> caliperMat;
  static inline Ref<Transform> cameraPosition;

  // ---- Driving-scene state -----------------------------------------------------------------------
  static inline Ref<MenuController> menuController;
  static inline Ref<Camera> mainGamePlayCam;
  static inline Ref<GameObject> currentEventParent;
  static inline bool driftMode = false;
  static inline bool driftExtremeMode = false;
  static inline bool boosting = false;
  static inline float lastFov = 0;
  static inline bool useBlurEffect = false;
  static inline Ref<MotionBlurEffect> motionBlurEffect;
  static inline float mileMultiplier = 1;  // shown speeds and distances per km/h and km
  static inline std::string currentSpeedUnit;
  static inline std::string currentDistanceUnit;
  static inline float tireTime = 0;
  static inline float durability = 0;
  static inline bool burnedTires = false;
  static inline bool dontApplyDownforce = false;
  static inline Ref<ShopManager> shopManager;
  static inline Ref<GameObject> marketParent;
  static inline Ref<GameObject> mapChallengeInfoParent;
  static inline Ref<Label> mapChallengeBetLabel;
  static inline Ref<Label> mapChallengeNameLabel;
  static inline float noAdTime = 0;  // s since the last rewarded video

  // ---- Scene label -------------------------------------------------------------------------------
  static inline std::string currentScene;  // "MainGarage" or "Gameplay"

  // Loop counter shared by several operations; carries nothing between them.
  static inline int i = 0;

  // ---- UI tween triggers: enable the object's tween of that kind and play it from the start ------
  static void AlphaTweener(GameObject* objectToTween);
  static void PositionTweener(GameObject* objectToTween);
  static void ScaleTweener(GameObject* objectToTween);
  static void RotationTweener(GameObject* objectToTween);
  static void ColorTweener(GameObject* objectToTween);

 private:
  static StockCarProperties* CurrentCarRecord(Engine& engine);
};

}  // namespace cw::game
