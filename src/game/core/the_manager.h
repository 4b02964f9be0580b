#pragma once
#include <array>
#include <string_view>

#include "game/core/manager/built_car.h"
#include "game/core/manager/car_performance.h"
#include "game/core/manager/current_car.h"
#include "game/core/manager/driving_state.h"
#include "game/core/manager/economy.h"
#include "game/core/manager/scene_links.h"
#include "game/core/manager/session.h"

namespace cw {
class Engine;
class GameObject;
}  // namespace cw

namespace cw::game {

class StockCarProperties;

// The static hub every subsystem meets at, composed of what it holds: the current car and what is
// fitted to it, its performance, the built car's objects, the economy, the session, the driving
// scene's values and the references scene controllers publish for each other (each struct in
// game/core/manager/ says who sets each field). It outlives scenes; references into a scene read
// as empty once that scene is gone. Operations that need the profile, the resources or the clocks
// take the engine.
class TheManager : public CurrentCar,
                   public CarPerformance,
                   public BuiltCar,
                   public Economy,
                   public Session,
                   public DrivingState,
                   public SceneLinks {
 public:
  TheManager() = delete;

  // Every field back to its default (for tests: each starts from a fresh game).
  static void ResetAll();

  // ---- Current car identity and stored choices -------------------------------------------------

  // Loads the current car's identity and stored choices. With `getRealCarValues` the car is the
  // stored "CurrentCarID"; otherwise the caller has set `currentCarID` already.
  static void GetCurrentCarValues(Engine& engine, bool getRealCarValues);
  // Chase-camera distance of the built car's record; 0 with no car built.
  static float stockCarViewDistance();
  static int currentGraphicsLevel(Engine& engine);

  // ---- Upgrade levels and performance values -----------------------------------------------------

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

  // ---- Career and economy ------------------------------------------------------------------------
  static constexpr int kLeagueCount = 11;
  static constexpr std::array<std::string_view, kLeagueCount> leagues = {
      "UNRANKED", "NOVICE",   "ROOKIE", "COMPETITOR", "CHALLENGER", "RACER",
      "PRO",      "SUPERIOR", "MASTER", "CHAMPION",   "LEGEND"};
  static constexpr std::array<int, kLeagueCount> requiredCups = {0,    5,    50,   200,  500, 1200,
                                                                 2000, 3100, 4500, 6000, 7900};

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

  // ---- UI tween triggers: enable the object's tween of that kind and play it from the start ------
  static void AlphaTweener(GameObject* objectToTween);
  static void PositionTweener(GameObject* objectToTween);
  static void ScaleTweener(GameObject* objectToTween);
  static void RotationTweener(GameObject* objectToTween);
  static void ColorTweener(GameObject* objectToTween);

  // The catalogue record of the current car, or null.
  static StockCarProperties* CurrentCarRecord(Engine& engine);
};

}  // namespace cw::game
