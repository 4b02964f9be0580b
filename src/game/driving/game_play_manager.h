#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw {
class Engine;
class LensFlare;
class Light;
}  // namespace cw

namespace cw::game {

class MenuController;

// The driving scene's set-up ("Freeroam2", "Stunt"): when the scene is created it builds the
// drivable car, loads the challenge starters and the cash pickups, switches the traffic, sets the
// view distance and shadows by graphics level and hands its references to the MenuController,
// whose own creation relies on them (so this component is created first). During play it turns
// the sky, keeps the sun flare's colour, counts the time since the last advertisement and offers an
// interstitial every 180 s. The on-foot part of the scene hangs its buttons here too.
class GamePlayManager : public Behaviour<GamePlayManager> {
 public:
  static constexpr std::string_view kTypeName = "GamePlayManager";
  static constexpr float kAdPeriod = 180;  // s of game time between interstitial offers
  // Starters per challenge kind, in loading order; their keys end in the starter's index.
  struct StarterKind {
    std::string_view levelKey;  // "TimeTrialLevel" + i
    std::string_view pathPart;  // "Events/EventStarters/" + level + pathPart + i
    int count;
  };
  static constexpr StarterKind kStarterKinds[] = {
      {"TimeTrialLevel", "/TimeTrial/", 8},
      {"ParkourLevel", "/Parkour/", 9},
      {"SpeedCameraLevel", "/SpeedCamera/", 10},
      {"DriftExtremeLevel", "/DriftExtreme/", 4},
  };
  static constexpr std::string_view kCashParentPath = "CashParents/0";
  // Far clip (m) per graphics level 0, 1, 2.
  static constexpr float kCameraFar[3] = {180, 250, 320};

  static inline Ref<GamePlayManager> _instnace;

  Ref<GameObject> OutButton;  // leave-car and enter-car buttons (on foot)
  Ref<GameObject> enterButton;
  Ref<GameObject> playerController;  // the walking character (on foot)
  // On foot (game_play_manager_on_foot.cpp): the walking camera (with its audio listener), the
  // limp-body template, the on-screen walking and driving controls and the arrow to the car.
  Ref<GameObject> playerCamera;
  Ref<GameObject> playerRagdoll;
  Ref<GameObject> playerControls;
  Ref<GameObject> carControls;
  Ref<GameObject> intellegentDistance;
  std::vector<Ref<GameObject>> carHud;        // shown only while driving (the speed dial, the nitro gauge)
  bool moveToDoor = false;                    // the walker sits in the car after getting in
  static constexpr float kFastExitSpeed = 5;  // km/h: leaving at this speed or more throws the limp body
  static constexpr float kStandUpDelay = 3;   // s of game time as a limp body
  Ref<MenuController> menuController;
  Ref<GameObject> carStartPositionMain;
  std::vector<Ref<GameObject>> startPoints;  // stunt map: car start per level
  std::vector<Ref<GameObject>> Levels;       // stunt map: level object per level
  Ref<GameObject> eventsParent;
  Ref<GameObject> cashParent;  // the loaded cash pickups
  Ref<GameObject> trafficobject;
  std::vector<int> rewards;  // stunt levels' rewards
  float skyboxspeed = 0.5f;  // degrees per second
  Ref<Light> directionalLight;
  Ref<LensFlare> directinalLightLensFlare;
  int i = 0;           // loop counter of the loading loops
  int stuntLevel = 0;  // the level the stunt map was built for (0 when the stored one has no entry)
  int startersLoaded = 0;

  // Created before every other component of the scene.
  int ExecutionOrder() const override { return -100; }
  void Awake() override;
  void Update() override;
  void Start() override;        // on foot: the walker starts in the seat
  void FixedUpdate() override;  // on foot: the empty car stays parked

  void ExitCarset();
  void EnterTheCar();
  bool onFoot() const;  // the walker is out of the car (walking, getting in or limp)
  bool limp() const { return static_cast<bool>(ragdoll); }
  GameObject* limpBody() const { return ragdoll.Get(); }

  void restart();
  void NextLevel();
  int roundInt(int cash);
  void adsshow();

  static void PublishState(Engine& engine);
  static void BindOperations(OperationBinder<GamePlayManager>& b);

 private:
  void ChooseStuntLevel();
  void LoadStarters();
  void ApplyGraphicsLevel();
  // On foot.
  void KeepInSeat();
  void ReadLeaveCarKey();
  void ExitNormally();
  void ExitFast();
  void StandUp();
  void ShowOnFoot(bool onFoot);
  void SetTrafficPlayer(Transform* player);
  static void PublishOnFootState(Engine& engine);
  static void BindOnFootOperations(OperationBinder<GamePlayManager>& b);
  bool firsttime = false;
  bool leaving_ = false;  // an exit or entry sequence is playing
  Ref<GameObject> ragdoll;
  Ref<Transform> rig;
  Ref<GameObject> enterCarZone_;  // the "EnterCar" volume, kept beside the driver's door
  void FollowCar();
};

}  // namespace cw::game
