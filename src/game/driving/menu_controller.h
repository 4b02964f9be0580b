#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/wallet.h"
#include "game/driving/challenge_widgets.h"
#include "game/meta/market_host.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace cw {
class AudioClip;
class AudioSource;
class BlurEffect;
class Button;
class Image;
class KeyValueStore;
class Label;
class RawImage;
class RenderTexture;
class Slider;
class Toggle;
class Transform;
class VehicleController;
}  // namespace cw

namespace cw::game {

class ArrowsControlButton;
class EventProperties;
class BrakeButton;
class GamePlayManager;
class GasButton;
class CheckpointRotator;
class TimerObject;
class HandBrakeButton;
class NOSButton;
class SteeringWheel;

// The driving scene's controller ("Freeroam2", "Stunt"): the HUD, the distance counter and the
// statistics it stores, the pause menu and its settings, restart, reset and repair, leaving to the
// garage, the frozen-frame background of modal panels and the message popup. Its fields are the
// scene's widgets and values, wired by the scene content; operations are bound by name for the
// buttons and scripts. The scene's GamePlayManager is created first and hands over the car, `gpm`
// and `defaultCameraFar`.
//
// The work is split by concern over menu_controller_*.cpp: lifecycle and HUD (this file's .cpp),
// pause, settings, car, screens (leaving, frozen frame, message, faders), scoring, world, market,
// assists and gears (menu_controller_assists.cpp) and the camera views (menu_controller_views.cpp).
class MenuController : public Behaviour<MenuController>, public MarketHost {
 public:
  static constexpr std::string_view kTypeName = "MenuController";
  static constexpr float kMileMultiplier = 0.62f;
  static constexpr float kDriveKMPeriod = 1;  // s of game time between distance samples

  // Set at creation when empty.
  static inline Ref<MenuController> _instnace;
  // The chase camera's third-person field of view at creation; a cancelled challenge restores it.
  static inline float defMinFOV = 0;
  static inline float defMaxFOV = 0;

  // ---- State -------------------------------------------------------------------------------------
  float mileMultiplier = 1;  // 1 for kilometres, 0.62 for miles
  float driveKM = 0;         // km driven since the scene started (true distance)
  float startedDriveKM = 0;
  float startedCarDriveKM = 0;
  float startedDriftKM = 0;
  float startedJumpKM = 0;
  float driftKM = 0;
  float jumpKM = 0;
  Vec3 lastCarPosition;
  Vec3 currentCarPosition;
  bool paused = false;
  int eventLevel = 0;  // the player's event level; starts from the stored "CurrentEventLevel"
  int eventLevelNoZero = 1;
  float stockTpsHeight = 0;
  float defaultRange = 0;
  float defaultCameraFar = 0;  // set by GamePlayManager from the graphics level
  float range = 26;            // divisor of the rev needle angle: 7,000 rpm is about −270°
  std::string sceneName = "MainGarage";
  float remainingTireTime = 0;
  float remainingDurability = 0;
  bool scorePopupDisabled = false;
  bool resetingCar = false;
  bool restartingCar = false;
  bool headLightsOn = false;
  bool driftEventMode = false;
  bool stopScore = false;
  bool finished = false;
  bool burnedTires = false;
  bool crashedCar = false;
  float bestDriftScore = 0;
  float bestJumpScore = 0;
  float closestDistance = 1000000;
  float driftMultiplier = 1;
  int eventLevelTopBar = -1;
  std::string currentCameraMode = "TPS";  // "TPS", "Hood", "Inside" or "Cinematic" (the views)
  int currentCameraModeNumber = 0;
  int previousCinematicRandom = 0;
  bool usingCinematicCamera = false;
  RoutineHandle freezeFrameCo;
  Ref<GamePlayManager> gpm;
  Ref<VehicleController> vehicleController;
  std::shared_ptr<RenderTexture> gameplayRenderTexture;
  std::vector<std::shared_ptr<AudioClip>> crashHumanClips;
  std::shared_ptr<AudioClip> generalClick;
  std::shared_ptr<AudioClip> musicClip;
  Ref<BlurEffect> constantBlurEffect;

  // ---- HUD ---------------------------------------------------------------------------------------
  Ref<GameObject> gamePlayUI;  // everything shown while driving
  Ref<Label> speedLabel;
  Ref<Label> gearLabel;
  Ref<Transform> revNeedle;  // turned about z by the engine rpm
  Ref<GameObject> nosParent;
  std::array<Ref<Image>, 3> nosBars;           // the fills of the three nitro segments, filled horizontally
  std::array<Ref<GameObject>, 3> nosSegments;  // the segments, hidden beyond the car's tank
  Ref<GameObject> topBar;
  Ref<Label> cashLabel;
  Ref<Label> diamondLabel;
  Ref<GameObject> eventTriggerParent;  // the challenge-trigger group, hidden on pause
  std::vector<Ref<Transform>> guiScalePivots;
  std::vector<Ref<Button>> allGamePlayButtons;
  // Headlights.
  Ref<Image> headLightsButtonImage;
  Ref<GameObject> headLightsOnIcon;
  Ref<GameObject> headLightsOffIcon;
  // Controls (their behaviour belongs to the touch controls).
  Ref<GameObject> arrowControlsParent;
  Ref<GameObject> steeringWheelParent;
  Ref<GameObject> tiltParent;
  Ref<Toggle> arrowsToggle;
  Ref<Toggle> tiltToggle;
  Ref<Toggle> automaticToggle;
  Ref<Toggle> manualToggle;
  Ref<SteeringWheel> steeringWheel;
  Ref<GasButton> gasButton;
  std::array<Ref<ArrowsControlButton>, 2> arrowButtons;  // right, left
  Ref<BrakeButton> brakeButton;
  Ref<HandBrakeButton> handBrakeButton;
  Ref<NOSButton> nosButton;
  Ref<Transform> handBrakeSpritePivot;
  Ref<GameObject> manualGearButtons;  // gear up and down, shown with manual shifting
  Ref<Toggle> wheelToggle;            // the steering-wheel choice's mark
  // Assists: each button's on and off icons; drift handling shows `driftIcon`, grip `gripIcon`.
  Ref<GameObject> absOnIcon;
  Ref<GameObject> absOffIcon;
  Ref<GameObject> espOnIcon;
  Ref<GameObject> espOffIcon;
  Ref<GameObject> driftIcon;
  Ref<GameObject> gripIcon;
  Ref<GameObject> cinematicFade;  // the fade between cinematic shots

  // ---- Pause menu --------------------------------------------------------------------------------
  Ref<GameObject> pauseUI;
  Ref<GameObject> pauseGeneral;
  Ref<GameObject> pauseSettings;
  Ref<Label> drivenDistanceLabel;
  Ref<Label> driftDistanceLabel;
  Ref<Label> jumpDistanceLabel;
  Ref<Slider> audioVolumeSlider;
  Ref<Slider> cameraViewDistanceSlider;
  Ref<Slider> arrowSensitivitySlider;
  Ref<Slider> steeringWheelSensitivitySlider;
  Ref<Slider> tiltSensitivitySlider;
  Ref<Slider> guiSizeSlider;
  Ref<GameObject> enablelow;  // selection marks of the graphics buttons
  Ref<GameObject> enablemidum;
  Ref<GameObject> enablehigh;
  Ref<Button> kmButton;
  Ref<Button> mileButton;
  Color activatedColor{1.0f, 0.6f, 0.08f, 1};
  Color defaultColor{0.13f, 0.15f, 0.18f, 0.95f};
  std::vector<Ref<Label>> KMLabels;
  std::vector<Ref<Label>> KMHLabels;

  // ---- Popups, faders and the frozen frame -------------------------------------------------------
  Ref<GameObject> messagePopup;
  Ref<Label> messageLabel;
  Ref<GameObject> adTimerPanel;
  Ref<GameObject> sceneLoadFader;  // shown while leaving or restarting
  Ref<GameObject> faderpanel;
  Ref<GameObject> faderEvent;
  Ref<GameObject> flashEventContinue;
  Ref<GameObject> freeModeStart;
  Ref<RawImage> renderTexturePanel;

  // ---- Sound -------------------------------------------------------------------------------------
  Ref<AudioSource> musicSource;
  Ref<AudioSource> clickSource;

  // ---- Drift, jump and cash scoring (menu_controller_scoring.cpp) ------------------------------
  float scoreToShow = 0;  // m, the running jump or drift
  std::string scoreType;  // "jump" or "drift"
  bool jumpActivated = false;
  bool driftActivated = false;
  Vec3 jumpedPoint;  // take-off, written by the car's CarCollision
  Vec3 prevDriftPoint;
  float totalJumpScore = 0;
  bool cashBonusActive = false;
  float bonusStartedScore = 0;
  int bonusCashTemp = 0;
  bool collidedDrifting = false;
  float currentDriftPoints = 0;  // the running drift challenge's points
  float extraNos = 0;
  float nosDif = 0;
  float doubleDriftSeconds = 10;  // × eventBoostDiamond()
  // The score popup and its neighbours (alpha, scale and position tweens on each).
  Ref<GameObject> scorePopup;
  Ref<Label> scoreTypeLabel;
  Ref<Label> scoreLabel;
  Ref<Label> multiplierLabel;  // hidden below the "GOOD" tier
  Ref<GameObject> bestScorePopup;
  Ref<Label> bestScoreLabel;
  Ref<Label> bestScoreText;
  Ref<GameObject> bestScoreEffect;
  Ref<GameObject> extraNosPanel;
  Ref<Label> extraNosLabel;
  Ref<GameObject> bonusPanel;
  Ref<Label> bonusLabel;
  Ref<GameObject> generalCashPanel;
  Ref<Label> generalCashLabel;
  Ref<GameObject> doubleDriftButton;
  Ref<GameObject> boostPanel;
  Ref<Slider> boostSlider;
  Ref<GameObject> doubleScoreEffect;
  Ref<GameObject> repairedEffect;
  Ref<GameObject> tireEffect;
  Ref<AudioSource> effectsSource;  // one-shots: the small crash, the world's sounds
  std::shared_ptr<AudioClip> smallCrashClip;

  // ---- World triggers and pickups (menu_controller_world.cpp) ----------------------------------
  // Set by the car's trigger handling for the challenges and speed cameras.
  Ref<EventProperties> eventProperties;
  Quat speedCameraRot;
  float requiredSpeed = 0;
  int currentReward = 0;
  Ref<GameObject> diamondPanel;  // with children "Pivot" and "Vortex" (rotation, alpha, scale tweens)
  Ref<GameObject> mapPanel;      // fades in; its "Background" scales
  Ref<GameObject> lockedMapPanel;
  Ref<Label> lockedMapTitle;
  Ref<Label> lockedMapInfo;
  Ref<GameObject> gravityOverlay;  // an Image faded 0 → 0.5
  Ref<GameObject> shopEntrancePanel;
  Ref<Label> shopTitleLabel;
  Ref<Label> shopInfoLabel;
  Ref<GameObject> shopOpenerButton;  // its SceneOpenerButton loads the shop
  Ref<GameObject> reverbObject;
  Ref<GameObject> crashWarning;
  Ref<GameObject> tireWarning;
  Ref<GameObject> crashSmoke;  // the engine smoke CrashedCarFinished spawned
  Ref<GameObject> gravitySoundObject;
  std::vector<Ref<GameObject>> tireSparks;  // spawned by BurnedTires, removed at a tyre station
  std::vector<Ref<GameObject>> outerRims;
  std::array<float, 2> defaultForwardStiffness{1, 1};  // rear wheels, kept by BurnedTires
  std::array<float, 2> defaultSidewaysStiffness{1, 1};
  Ref<GameObject> navArrow;

  // ---- In-world market and rewarded offers ---------------------------------------------------------
  bool marketOpen = false;
  bool eventMenu = false;            // a challenge's bet or offer panel is open (set by the challenges)
  bool map = false;                  // the map screen is open
  Ref<GameObject> eventOfferPanel;   // hidden behind the market while a challenge menu is open
  Ref<GameObject> doubleCashButton;  // on the result screen; hides itself once pressed
  Ref<Label> resultRewardLabel;      // the result screen's reward
  Ref<Label> resultCashLabel;        // the result screen's balance
  Ref<GameObject> cashPivot;         // scale tween restarted by the count-up
  Ref<GameObject> cashBackground;    // colour tween restarted by the count-up
  int resultReward = 0;              // the reward the result screen shows (set by the challenges)
  bool doubleCashPaid = false;       // the double-cash offer was taken for this result

  // ---- Challenges and speed cameras (menu_controller_challenge*.cpp, _speed_cameras.cpp) ------
  bool fromRetry = false;      // the start came from the retry button
  bool eventFinished = false;  // the challenge was won or lost: progress no longer counts
  bool zeroLose = false;       // the bet is not charged
  bool eventRunning = false;   // a bet was taken and the challenge has not ended yet
  RoutineHandle eventCo;
  RoutineHandle countdownCo;
  Ref<GameObject> timerObject;
  Ref<TimerObject> timerClass;
  Ref<Label> currentTimerLabel;
  std::vector<Ref<GameObject>> checkpoints;
  int currentCheckpointNumber = 0;
  Ref<GameObject> checkpointCollider;
  Ref<CheckpointRotator> cr;
  Vec3 lastCheckpointPosition;
  Quat lastCheckpointRotation;
  int currentLap = 0;
  int smashPoints = 0;
  int tempSmashPoints = 0;
  int requiredPointsToComplete = 0;
  int totalReward = 0;
  Ref<GameObject> timeTrialParent;
  Ref<GameObject> parkourParent;
  Ref<GameObject> streetShowParent;
  Ref<GameObject> driftExtremeParent;
  float currentSpeed = 0;  // km/h, the car's speed at the last speed-camera pass
  Color loseBackgroundColor{0.35f, 0.08f, 0.08f, 0.92f};
  ChallengeWidgets challengeUi;
  // The running challenge's values, kept apart from its start, which a win removes.
  struct RunningEvent {
    std::string eventType;
    std::string eventNo;
    int winCash = 0;
    int loseCash = 0;
    int cupReward = 0;
    float time = 0;
    int lap = 0;
    bool driftCheckpointMode = false;
    Vec3 startPosition;
    Quat startRotation;
  } runningEvent;

  // ---- Lifecycle ---------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // First-frame preparation; `Start` runs it and the scene may run it again.
  void menucontrollerassign();

  // ---- HUD (menu_controller.cpp) -----------------------------------------------------------------
  void UpdateTopBar();
  void UpdateDriveKM();
  void HeadLightsButton();
  void EnableHeadLights();
  void DisableHeadLights();
  void SetActiveAllButtons(bool enabled);

  // ---- Pause (menu_controller_pause.cpp) ---------------------------------------------------------
  void PauseGame();
  void PlayGame();
  void OpenPauseGeneral();
  void OpenPauseSettings();
  void SaveCurrentValues();

  // ---- Settings (menu_controller_settings.cpp) ---------------------------------------------------
  void SetAudioVolume();
  void SetCameraViewDistance();
  void SetArrowSensitivity();
  void SetSteeringWheelSensitivity();
  void SetTiltSensitivity();
  void SetGuiSizeValue();
  void SetGuiSizes();
  void LowGraphics();
  void MediumGraphics();
  void HighGraphics();
  void UseKM();
  void UseMile();

  // ---- The car (menu_controller_car.cpp) ---------------------------------------------------------
  void ResetCarInputs();
  void ResetCar();
  void RepairCar();
  void EnableCarSounds(bool enabled);
  void StopCarForVisual();
  void EnableCity();

  // ---- Leaving, frozen frame, message, faders (menu_controller_screens.cpp) ----------------------
  void RestartGameButton();
  void RestartFull();
  void BackToGarageButton();
  void backtogarage();
  Routine FreezeFrame();
  void StartFreezeFrame();
  void DisableBlur();
  void OpenMessage(std::string text);
  void OpenMessageYield(float waitTime, std::string text);
  void DisableMessage();
  void ShowInGameAD();
  void DestroyFader();
  void DisableFaderPanel();
  void DisableRenderTexture();
  void DisableFreeModeParent();
  void CloseMarket() override;  // menu_controller_market.cpp

  // The jump and drift scoring of one frame (menu_controller_scoring.cpp).
  void UpdateScoring();
  // Shifting and gears (menu_controller_assists.cpp), views (menu_controller_views.cpp).
  void EnableManualShifting();
  void EnableAutomaticShifting();
  void UseTPSCamera();
  void UseHoodCamera();
  void UseInsideCamera();
  void ChangeCamera();
  void GearUp();
  void GearDown();
  // The rewarded video the advertisement countdown ends with.
  void RewardedVideoRequest();

  // ---- Scoring (menu_controller_scoring.cpp) ----------------------------------------------------
  void JumpedScore();
  void DriftingScore();
  void StartedScore();
  void FinishedJumpScore();
  void FinishedScore();
  void ExtraNos();
  void CashBonusArea();
  void CashBonusAreaEnter();
  void CashBonusAreaExit();
  void CollidedCar();
  void DoubleDrift();
  void DoubleScoreTrigger(GameObject* trigger);
  void GeneralCash(int cash);
  void DisableScorePopup();
  void DisableBestScore();
  void DisableExtraNosLabel();
  void DisableGeneralCash();
  void DisableGeneralScore();
  void DisableEffects();
  static int eventBoostDiamond() { return 1; }

  // ---- World (menu_controller_world.cpp) -------------------------------------------------------
  void DiamondCollect(std::string diamondID);
  void GeneralItem(std::string itemType, std::string itemID);
  void MapCollected();
  void DisableMapPanel();
  void DisableDiamondPanel();
  // Puts the car back at `position` (a routine of one second); the car's restart zones call it.
  void RestartZone(GameObject* position);
  void EnterNoGravityZone();
  void ExitNoGravityZone();
  void DisableGravityEffect();
  void ShopTrigger(std::string shopName, bool inside);
  void LockedMapInfo(std::string mapName);
  void DisableLockedMap();
  void AudioReverbZoneEnter();
  void AudioReverbZoneExit();
  void RepairCarTrigger(GameObject* trigger);
  void BurnedTires();
  void TireTrigger(GameObject* trigger);
  void CrashedCar(float power);
  void CrashedCarFinished();
  void InstantiateNavArrow(GameObject* lookTarget, GameObject* carPosition);
  // ---- In-world market and rewarded offers (menu_controller_market.cpp) -------------------------
  // Opens the market over the frozen scene; a second call while it shows does nothing.
  void OpenMarket();
  // Back to driving from the no-diamonds question.
  void CloseMarketAsk();
  // The rewarded-video buttons: a video and 200 cash when one is ready, a message otherwise.
  void RewardeVideo();
  // The result screen's double-cash button: a video, the result reward paid once more, the count-up.
  void DoubleCashAD();
  // ---- Assists, gears, control schemes (menu_controller_assists.cpp) ------------------------------
  void AbsButton();
  void EspButton();
  void DriftGripButton();
  void ManualShiftingButton();
  void AutomaticShiftingButton();
  void ActivateArrowsController();
  void ActivateSteeringController();
  void ActivateTiltController();
  // Shows the assists' icons as the car has them.
  void ShowAssistIcons();

  // ---- Views (menu_controller_views.cpp) ---------------------------------------------------------
  void UseCinematicCamera();
  Routine ChangeCinematicCameraPosition();
  void StartChangeCinematicCameraPosition();
  void DisableCinematicFade();

  // ---- Challenges (menu_controller_challenge*.cpp) ----------------------------------------------
  void ActivateEventTriggerParent();
  void CancelEventTrigger();
  void ActivateAcceptBetParent();
  void DisableAcceptBetParent();
  void StartEvent();
  void StartTimeTrial();
  void StartParkour();
  void StartStreetShow();
  void StartDriftExtreme();
  void CountDownChallenge();
  void MoveCheckpointCollider();
  void StreetShowPointUp(int points);
  void StreetShowPointDown(int points);
  void SetDriftExtremeDashboard();
  void FinishedEvent();
  void FailedEvent();
  void FinishedContinue();
  void RetryButton();
  void LeaveButton();
  void CancelEvent();
  void ExtraTime();
  void ExtraTimeSmash();
  void NextParkourCheckpoint();
  void ReturnParkour();
  void ActivateReturnParkourAdvisor();
  void DisableReturnParkourAdvisor();
  void FalledFromParkour();
  void SaveEvent();
  void CheckForNextLeague();
  void NextLeague();
  void ReduceLoseText();
  // The bet panel's video offer (menu_controller_market.cpp): a video started makes this
  // attempt's bet zero (`zeroLose`, the lose label counting down to 0) and lets it be accepted.
  void ZeroBetVideo();
  // ---- Speed cameras (menu_controller_speed_cameras.cpp) ----------------------------------------
  void SpeedCamera();
  void DisableCapturedSpeed();
  void DisableTooSlow();
  void DisableFlash();
  void EventInfo(GameObject* start);
  void DisableEventInfo();

  // Publishes the fields above for scripted runs as "MenuController.<field>".
  static void PublishState(Engine& engine);
  static void BindOperations(OperationBinder<MenuController>& b);

 private:
  KeyValueStore& Store() const;
  void ApplySensitivities();
  void ShowControlGroup(int type);
  static void PublishControls(Engine& engine);
  void ApplyChaseCameraDistance();
  void ApplyGraphicsLevel(int level);
  void ApplyUnit(bool miles);
  void WritePauseLabels();
  void UpdateHud();
  void ReadDeviceKeys();
  void ShowRenderTexture();
  void StopCar();
  Routine KeepCarSamePlace();
  Routine StartMusic();
  Routine LeaveThroughLoader(std::string nextScene, bool toGarage);
  Routine OpenMessageAfter(float waitTime, std::string text);
  Routine InGameAdCountdown();
  Routine DoubleCashCo();
  RoutineHandle doubleCashCo_;

  static void PublishChallengeState(Engine& engine);
  static void BindChallengeOperations(OperationBinder<MenuController>& b);
  Routine ChallengeRoutine(std::string kind);
  Routine CountDown();
  Routine ResultRoutine(bool finished);
  Routine FinishedContinueCo();
  Routine LeaveChallenge();
  Routine ReduceLoseTextCo(int loseCash);
  Routine SmashPopupTimer(int generation);
  void SetUpChallenge(const std::string& kind);
  void SetDownforceOff(bool off);
  void StartTimer();
  void PlaceCar(Vec3 position, Quat rotation);
  void PlaceCheckpointCollider(const char* path);
  void MoveColliderTo(int index);
  void ShowCheckpointIndex(int index);
  void CleanUpChallenge(bool destroyLayout);
  void ShowDashboard(const std::string& kind, bool shown);
  void SmashPoints(int delta);
  ChallengeDashboard* DashboardOf(const std::string& kind);
  Ref<GameObject>* LayoutParentOf(const std::string& kind);
  int StoredLevelOf(const std::string& type, const std::string& no) const;
  void SpawnNextStarter(const std::string& type, const std::string& no);
  void RemoveStart(EventProperties* start);
  int smashGeneration_ = 0;
  std::shared_ptr<AudioClip> speedCapturedClip_;
  std::array<std::shared_ptr<AudioClip>, 4> countdownClips_;
  RoutineHandle resultCo_;
  RoutineHandle reduceLoseCo_;
  Routine FinalizeDrifting(int stop);
  Routine ExitCashBonus(int cash);
  Routine LostDrift();
  Routine DoubleDriftBoost();
  Routine RestartZoneCar(Vec3 position, Quat rotation);
  Routine GravitySoundAfter(float seconds);
  void StopCashBonus(bool pay);
  void SetPraise(const char* text, Color color);
  void ShowBestScore(float score, const char* text);
  Wallet Money() const;

  int driftStops_ = 0;  // counts the drift's stops: a pending finalize closes only its own
  bool finalizePending_ = false;
  bool bonusPanelShown_ = false;
  RoutineHandle gravityRoutine_;
  RoutineHandle lostDriftRoutine_;
  RoutineHandle boostRoutine_;
  int shownSpeed_ = -1;  // what the speed and gear labels show, so unchanged values are not reformatted
  int shownGear_ = -2;
  int cinematicShot_ = -1;  // the cinematic position the camera is under
};

}  // namespace cw::game
