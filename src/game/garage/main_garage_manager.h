#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/daily_reward_garage.h"
#include "game/meta/market_host.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween.h"

namespace cw {
class AmbientOcclusionEffect;
class AudioSource;
class BlurEffect;
class Button;
class Camera;
class Image;
class Label;
class Light;
class Projector;
class ScrollView;
class Slider;
class TimeOfDaySky;
}  // namespace cw

namespace cw::game {

class AskPermissionButton;
class CameraRotateAroundObject;
class CameraViewGamepLay;
class CarKeeper;
class PartKeeperSimple;
class StockCarProperties;

// The garage scene's controller: creation and first frame, the screen state machine and its back
// button, camera presets, title, currency labels, messages and dialogs, the showroom and
// dealership, performance upgrades and the settings overlay. Its fields are the scene's widgets,
// pivots and values, wired by the scene content; operations are bound by name for the buttons.
// The implementation is split by concern over main_garage_*.cpp.
class MainGarageManager : public Behaviour<MainGarageManager>, public DailyRewardGarage, public MarketHost {
 public:
  static constexpr std::string_view kTypeName = "MainGarageManager";
  static constexpr int kShowroomSize = 8;  // cars standing in the showroom
  static constexpr int kRewardedVideoCash = 500;

  // Set at creation when empty (the previous garage's instance reads as empty once it is gone).
  static inline Ref<MainGarageManager> _instance;
  // Whether the garage has fixed the sky's hour once in this run.
  static inline bool hourSet = false;

  // ---- Screen state ------------------------------------------------------------------------------
  std::string currentMenu = "Garage";  // "Garage", "Upgrade", "Visual", "Parts", "LookCar", "Maps", "Drive"
  std::string currentCustomizationMenu = "Main";
  std::string currentAltMenu;  // "" or "SettingsMenu"
  bool garageLoaded = false;

  // ---- Camera rig --------------------------------------------------------------------------------
  Ref<GameObject> cameraCenter;  // orbit centre of the garage camera (the rig)
  Ref<GameObject> myCamera;
  Ref<Camera> mainCamera;
  Ref<Camera> cam;  // the photo camera (the garage's main camera here)
  Ref<GameObject> cameraRotatePivot;
  Ref<GameObject> cameraAnimPivot;
  Ref<GameObject> screenRatioPivot;
  Vec3 startCamerarotation{5, -140, 0};  // degrees, the rig for the paint overview
  Ref<CameraRotateAroundObject> cameraRotateAround;
  Ref<CameraViewGamepLay> cameraView;  // glides between the preset view points
  Ref<GameObject> cameraAroundButton;  // orbit area of the look view
  Ref<GameObject> cameraRotateButton;  // orbit area of the garage screen
  Ref<Light> directionalLight;
  Ref<TimeOfDaySky> sky;
  Ref<BlurEffect> blur;  // taken from myCamera at creation
  float cameraStartZ = 0;
  Vec3 startedCameraCenterPos;
  Vec3 startCamCenterPosition;
  Vec3 camAnimStartPosition;
  Vec3 startCamPivotPosition;

  // ---- Panels ------------------------------------------------------------------------------------
  Ref<GameObject> mainMenuParent;  // every garage-screen widget
  Ref<GameObject> upBarParent;
  Ref<GameObject> mainButtonsParent;
  Ref<GameObject> mainButtonsPivot;
  Ref<GameObject> carsMenuParent;   // the dealership's car list
  Ref<GameObject> selectCarParent;  // car selection strip
  Ref<GameObject> topLeftButtonsParent;
  Ref<GameObject> backButtonObject;
  Ref<GameObject> performanceDashboardParent;
  Ref<GameObject> performanceBarsParent;
  Ref<GameObject> driveParent;
  Ref<GameObject> driveModesPivot;
  Ref<GameObject> settingsParent;
  Ref<GameObject> upgradeParent;
  Ref<GameObject> visualParent;
  Ref<GameObject> partsParent;
  Ref<GameObject> mapsMenuParent;
  Ref<GameObject> lookMenuParent;
  Ref<GameObject> customizationPanel;
  Ref<GameObject> normalCustomizationParent;
  Ref<GameObject> buyConfirmationParent;  // the shared confirmation dialog
  Ref<GameObject> buyConfirmationPivot;
  Ref<GameObject> messageParent;
  Ref<GameObject> messagePivot;
  Ref<Label> messageLabel;
  Ref<GameObject> mainWarningParent;
  Ref<Label> mainWarningLabel;
  Ref<GameObject> newCareerCreatedParent;
  Ref<GameObject> exitGameConfirmation;
  Ref<GameObject> exitGamePivot;
  Ref<GameObject> storePanel;  // the market panel
  Ref<GameObject> adLoadingParent;
  Ref<GameObject> rewardAdSuccesParent;
  Ref<GameObject> purchasedCarParent;
  Ref<Button> openMarketButton;
  Ref<GameObject> fadeStart;
  Ref<GameObject> fadeLoading;
  Ref<GameObject> fadeClose;
  Ref<GameObject> nextFade;
  Ref<GameObject> renderedTextureObject;
  Ref<GameObject> bgImage;
  Ref<GameObject> installButton;
  Ref<GameObject> customizationCostParent;
  Ref<GameObject> selectorDotsParent;
  std::vector<Ref<GameObject>> selectorDots;

  // Rating and follow prompts.
  Ref<GameObject> askForEnyingParent;
  Ref<GameObject> askForEnyingPivot;
  Ref<GameObject> enyingPivot;
  Ref<GameObject> notEnyingPivot;
  Ref<GameObject> enyingFollowPivot;
  Ref<GameObject> thanksForEnyingPivot;
  Ref<GameObject> askForFollowingParent;
  Ref<GameObject> askForFollowingPivot;
  Ref<GameObject> thanksForFollowingPivot;

  // ---- Labels ------------------------------------------------------------------------------------
  Ref<Label> cashLabel;
  Ref<Label> diamondLabel;
  std::vector<Ref<Label>> cas;   // further cash labels
  std::vector<Ref<Label>> diam;  // further diamond labels (the first four are written)
  Ref<Label> mainTitleLabel;
  Ref<Label> installTextLabel;
  std::vector<Ref<Label>> KMLabels;
  std::vector<Ref<Label>> KMHLabels;
  std::vector<Ref<Label>> mapKMLabels;
  Ref<Label> totalDriveLabel;
  Ref<Label> bestDriftLabel;
  Ref<Label> bestJumpLabel;
  // The car's card: docked left on the garage's screens, right in the car list (where the car
  // stands left of centre).
  Ref<GameObject> carCardParent, carCardDockLeft, carCardDockRight;
  Ref<Label> carNameLabel;   // the shown car's name
  Ref<Label> carLevelLabel;  // the shown car's level

  // Stunt levels (the drive choice): buttons and their locks.
  std::vector<Ref<Button>> levelsLocksBtn;
  std::vector<Ref<GameObject>> levelsLocks;
  // Customisation button rows.
  std::vector<Ref<GameObject>> allVisualButtons;
  std::vector<Ref<GameObject>> allPaintButtons;
  std::vector<Ref<GameObject>> allMetalButtons;
  std::vector<Ref<GameObject>> allPartButtons;
  // The car list, texture list and level list; the scroll buttons move them by sliderSpeed.
  Ref<ScrollView> carListScroll;
  Ref<ScrollView> textureListScroll;
  Ref<ScrollView> levelListScroll;
  float sliderSpeed = 0.2f;

  // ---- Audio -------------------------------------------------------------------------------------
  Ref<AudioSource> backgroundMusicSource;
  std::shared_ptr<AudioClip> intro;
  std::shared_ptr<AudioClip> loop;
  Ref<AudioSource> effectAudioSource;
  Ref<AudioSource> clickAudioSource;
  Ref<AudioSource> musicAudioSource;
  std::shared_ptr<AudioClip> carPurchasedClip;
  std::shared_ptr<AudioClip> upgradeClip;
  std::vector<std::shared_ptr<AudioClip>> installPartClips;

  // ---- Showroom and dealership -------------------------------------------------------------------
  Ref<GameObject> carPosition;        // display anchor
  std::vector<Ref<GameObject>> cars;  // the showroom instances, in the catalogue folder's order
  int currentCarNumber = 0;
  int currentDirection = 0;
  Ref<StockCarProperties> scp;
  std::string currentCarID;
  std::string carSelectToBack;
  int currentPrice = 0;
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<GameObject> currentPartsPosition;
  Ref<GameObject> partsPivot;
  Ref<Projector> carLedProjector;
  Ref<GameObject> firstCarObject;  // the single-car showroom's car
  std::vector<Ref<GameObject>> carsLockImage;
  std::vector<Ref<GameObject>> carListHighlights;  // one per car-list entry, shown on the car on show
  Ref<GameObject> carLockedParent;
  Ref<GameObject> carOwnedParent;  // what only an owned car offers in the car list (select)
  Ref<GameObject> carDashboardParent;
  Ref<GameObject> customizationButtonsParent;
  Ref<GameObject> upgradeButton;
  Ref<GameObject> openMapsButton;
  Ref<GameObject> cashPriceParent;
  Ref<Label> priceLabel;
  Ref<GameObject> diamondPriceParent;
  Ref<Label> diamondPriceLabel;
  Ref<Image> accelerationBar;
  Ref<Image> handlingBar;
  Ref<Image> offroadBar;
  Ref<GameObject> buyconfirmcaryes;  // the car part of the purchase dialog
  Ref<Label> buyCarNameLabel;
  Ref<GameObject> cashPriceConfirmationParent;
  Ref<Label> buyPriceLabel;
  Ref<Label> buyBankLabel;
  Ref<GameObject> diamondPriceConfirmationParent;
  Ref<Label> diamondConfirmPriceLabel;
  Ref<Label> diamondConfirmBankLabel;

  // ---- Upgrades ----------------------------------------------------------------------------------
  int enginePriceUnit = 400, engineMaxLevel = 20;
  int turboPriceUnit = 300, turboMaxLevel = 20;
  int tiresPriceUnit = 250, tiresMaxLevel = 20;
  int transmissionPriceUnit = 300, transmissionMaxLevel = 20;
  int nitroPriceUnit = 500, nitroMaxLevel = 20;
  int suspensionPriceUnit = 200, suspensionMaxLevel = 20;
  Ref<Label> engineLevelLabel, enginePriceLabel;
  Ref<Image> engineFillCircle;
  Ref<GameObject> engineMaxObject;
  Ref<Button> engineButton;
  Ref<Label> turboLevelLabel, turboPriceLabel;
  Ref<Image> turboFillCircle;
  Ref<GameObject> turboMaxObject;
  Ref<Button> turboButton;
  Ref<Label> tiresLevelLabel, tiresPriceLabel;
  Ref<Image> tiresFillCircle;
  Ref<GameObject> tiresMaxObject;
  Ref<Button> tiresButton;
  Ref<Label> transmissionLevelLabel, transmissionPriceLabel;
  Ref<Image> transmissionFillCircle;
  Ref<GameObject> transmissionMaxObject;
  Ref<Button> transmissionButton;
  Ref<Label> nitroLevelLabel, nitroPriceLabel;
  Ref<Image> nitroFillCircle;
  Ref<GameObject> nitroMaxObject;
  Ref<Button> nitroButton;
  Ref<Label> suspensionLevelLabel, suspensionPriceLabel;
  Ref<Image> suspensionFillCircle;
  Ref<GameObject> suspensionMaxObject;
  Ref<Button> suspensionButton;
  int currentCustomizationPrice = 0;  // price of the last attempted purchase
  Ref<GameObject> upgradeEffectParent;

  // ---- Settings ----------------------------------------------------------------------------------
  Ref<GameObject> enablelow, enablemidum, enablehigh;
  std::array<Ref<GameObject>, 2> km;  // [0] selected look, [1] not selected
  std::array<Ref<GameObject>, 2> mile;
  Ref<Button> kmButton, mileButton;
  Color activeButtonColor{1.0f, 0.62f, 0.1f, 1};
  Color deactiveButtonColor{1, 1, 1, 1};
  float mileMultiplier = 1;  // 1 for kilometres, 0.621371 for miles
  Ref<GameObject> enablearrowcontrol, enabletiltcontrol, enablesteeringcontrol;
  Ref<GameObject> Topbar;
  Ref<Image> autobutton, manualbutton;
  Ref<Slider> audioVolumeSlider, cameraViewDistanceSlider, tiltSensitivitySlider;
  Ref<Image> audiobutton, viewcamewraButton, tiltbutton;
  Ref<AmbientOcclusionEffect> ambientOcclusion;  // on myCamera
  Ref<AskPermissionButton> apb;
  Ref<GameObject> thanksForPermissionParent;
  Ref<GameObject> permissionRequiredWindowParent;
  Ref<GameObject> permissionDeniedParent;
  Ref<GameObject> permissionAskParent;
  Ref<GameObject> restartSceneFirstFader;

  // ---- Lifecycle ---------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;  // the save warning follows the store's health each frame
  // Created before the scene's other components, so the showroom and `_instance` are there for them.
  int ExecutionOrder() const override { return -100; }

  // ---- Frame: screens, camera, title, labels -----------------------------------------------------
  void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ, float cameraObjectPositionY,
                   float cameraObjectPositionX, float cameraCenterRotationX);
  void ChangeTitle(std::string text);
  void UpdateMainLabels() override;
  void UpdateKMLabels();
  void BackButton();
  void OpenFirstMenu();
  void BackToGarage(int a);
  void BackToPhoto();
  void LookButton();
  void CloseLookView();
  void OpenParts();

  // ---- Messages, prompts and dialogs -------------------------------------------------------------
  void OpenMessage(std::string message);
  void CloseMessage();
  void DisableMessage();
  void MainWarning(std::string warningMessage);
  void CloseCareerCreatedParent();
  void DisableCareerCreatedParent();
  void ConfirmYes();
  void EnyingButton();
  void NotEnyingButton();
  void ReviewButton();
  void NoReviewButton();
  void EnyingFollowButton(int page);  // 1 or 2: a social page from the rating window
  void AskForFollowing();
  void FollowButton(int page);  // 1 or 2: a social page from the follow window
  void DisableEnyingAsk();
  void DisableFollowAsk();
  void ShowRewardedVideo();
  void rEWARDVIEDO();
  void CloseRewardedAdSucces();
  void ExitGameButton();
  void ExitGame();
  void OpenPrivacyPolicy();
  void Rightscroll();
  void leftcroll();
  void RightscrollTexture();
  void leftcrolltexture();
  void Rightscrolllevel();
  void leftcrollLevel();

  // ---- Market ------------------------------------------------------------------------------------
  void OpenMarket();
  void CloseMarket() override;
  void DisableBlur();
  void SetActiveAllButtons(bool active);
  void ClosePurchased();

  // ---- Showroom and dealership -------------------------------------------------------------------
  void InstantiateCars();
  void InstantiateCurrentCar();
  void InstantiateCurrentRims(int carNumber, StockCarProperties& record);
  void SelectCar(int a);
  void UpdateShowingCar();
  void LeftRightcar(int leftright);
  void SelectCarButton();
  void OpenCars();
  void BuyCar();
  void CarBuy();
  void BuyCarYes();
  void BuyNo();
  void NotEnoughCash();
  void DailyRewardBtn(int a) override;
  void SetCarPrefs();
  void UpdateCarValues();
  void UpdatePerformanceBars();
  void UpdateMaterials();
  void UpdateCarLeds();
  void KeepCarSamePlace();

  // ---- Drive choice ------------------------------------------------------------------------------
  void DriveButton();
  void FreeModeButton();
  void TrafficModeButton();
  void StuntModeButton();
  void SelectStuntLevels(int a);
  void OpenMapsButton();

  // ---- Upgrades ----------------------------------------------------------------------------------
  void OpenUpgrade();
  void UpgradeEngine();
  void UpgradeTurbo();
  void UpgradeTires();
  void UpgradeTransmission();
  void UpgradeNitro();
  void UpgradeSuspension();
  void UpgradePerformanceVisual(GameObject* pos);
  void DisableUpgradeVisual();

  // ---- Settings ----------------------------------------------------------------------------------
  void OpenSettings();
  void LowGraphics();
  void MediumGraphics();
  void HighGraphics();
  void SetGraphicsQuality();
  void UseKM();
  void UseMile();
  void ActivateArrowsController();
  void ActivateSteeringController();
  void ActivateTiltController();
  void AutomaticShiftingButton();
  void ManualShiftingButton();
  void Selectslider(std::string slidername);
  void SetAudioVolume();
  void SetCameraViewDistance();
  void SetTiltSensitivity();
  void DelayedAskPermission();
  void PermissionGranted();

  static void BindOperations(OperationBinder<MainGarageManager>& b);

 private:
  struct UpgradeSlot;  // one upgrade's stored key, level, unit, maximum and widgets

  // Creation steps and first frame.
  void UnlockStuntLevels();
  void SetSkyHour();
  void RunFirstTimeSetup();
  void ApplyStoredSettings();
  void ShowRatingPrompt();
  void FillStatisticsLabels();
  void PublishState();
  Routine Music();

  // Screens.
  Routine ChangeTitleRoutine(std::string text);
  Routine LeaveThroughLoader(std::string sceneName);
  void RestoreMainView();
  void CommonBackSteps();
  void BackFromUpgrade();
  void BackFromVisual();
  void BackFromParts();
  void ShowPromptStep(GameObject* show, GameObject* hide);
  void SetBlur(bool on);
  void OpenLink(std::string_view settingKey);
  void ScrollBy(ScrollView* view, float amount);
  void RefreshStoreWarning();
  void AttachMarketPanel();

  // Showroom.
  void PrepareShowroomCar(int index, GameObject& car);
  void BindCurrentCar(GameObject& car);
  void RefreshCurrentCar();
  Routine HoldCarStill(int frames);
  StockCarProperties* RecordOf(int carNumber) const;
  bool IsOwned(std::string_view carId) const;
  std::string_view CurrencyOf(const StockCarProperties& record) const;
  void ShowOwnedControls(bool owned);
  void HighlightCarListEntry();
  void DockCarCard(bool right);
  void PaintSharedParts(const StockCarProperties& record, bool stored);

  // Upgrades.
  std::array<UpgradeSlot, 6> UpgradeSlots();
  void ShowUpgrade(const UpgradeSlot& slot, int level);
  void BuyUpgradeLevel(const UpgradeSlot& slot);

  // Settings.
  void ApplyGraphicsLevel(int level);
  Routine DelayedAsk();
  Routine RestartAfterPermission();
  void ApplyControllerType(int type);
  void ApplyUnit(bool miles);
  void ColourSliderTabs(Image* pressed);

  // Camera presets.
  void MainViewPreset();
  void ReturnFromCarListPreset();
  void CarListPreset();
  void UpgradePreset();
  void RotateRig(Vec3 euler, Axes axes);
  void MoveRig(Vec3 position, Axes axes = Axes::All);

  KeyValueStore& Store() const;

  uint64_t shownStoreGeneration_ = 0;  // the store health the warning last followed
  std::string storeWarningText_;       // what the warning shows for the store, if anything
  int openingCount_ = 0;  // "MainGarageOpenedNew" as read at creation
};

}  // namespace cw::game
