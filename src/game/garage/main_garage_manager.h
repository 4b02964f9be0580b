#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/garage/main_garage_body_parts.h"
#include "game/garage/main_garage_customization.h"
#include "game/garage/main_garage_dialogs.h"
#include "game/garage/main_garage_frame.h"
#include "game/garage/main_garage_maps.h"
#include "game/garage/main_garage_market.h"
#include "game/garage/main_garage_paint.h"
#include "game/garage/main_garage_rims.h"
#include "game/garage/main_garage_settings.h"
#include "game/garage/main_garage_shop.h"
#include "game/garage/main_garage_showroom.h"
#include "game/garage/main_garage_upgrades.h"
#include "game/garage/main_garage_vinyls.h"
#include "game/meta/daily_reward_garage.h"
#include "game/meta/market_host.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween.h"

namespace cw {
class Camera;
class Image;
class ScrollView;
class Texture;
}  // namespace cw

namespace cw::game {

class PartProperties;
class StockCarProperties;

// The garage scene's controller: creation and first frame, the screen state machine and its back
// button, camera presets, title, currency labels, messages and dialogs, the showroom and
// dealership, performance upgrades, the settings overlay and the customisation screens. Its fields
// are the scene's widgets, pivots and values, wired by the scene content, and come from one struct
// per concern (main_garage_<concern>.h); operations are bound by name for the buttons, each
// concern's by the Bind…Operations function in its main_garage_<concern>.cpp. A new screen adds
// its header and source file: its fields struct (inherited here), its operations and their binding.
class MainGarageManager : public Behaviour<MainGarageManager>,
                          public DailyRewardGarage,
                          public MarketHost,
                          public GarageFrameFields,
                          public ShowroomFields,
                          public UpgradeFields,
                          public SettingsFields,
                          public DialogFields,
                          public MarketFields,
                          public CustomizationFields,
                          public PaintFields,
                          public VinylFields,
                          public RimsAndStanceFields,
                          public BodyPartFields,
                          public MapFields,
                          public ShopFields {
 public:
  static constexpr std::string_view kTypeName = "MainGarageManager";
  static constexpr int kShowroomSize = 8;  // cars standing in the showroom
  static constexpr int kRewardedVideoCash = 500;

  // Set at creation when empty (the previous garage's instance reads as empty once it is gone).
  static inline Ref<MainGarageManager> _instance;
  // Whether the garage has fixed the sky's hour once in this run.
  static inline bool hourSet = false;

  // ---- Lifecycle ---------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;  // the save warning follows the store's health each frame
  // Created before the scene's other components, so the showroom and `_instance` are there for them.
  int ExecutionOrder() const override { return -100; }

  // ---- Shops: the same showroom in the open world's shops (main_garage_shop.cpp) ------------------
  bool InShop() const { return !shopScene.empty(); }
  std::string HomeTitle() const;  // the main view's title: "GARAGE", "TUNING SHOP" or "CAR SHOP"
  void OpenShopScreens();         // the shop's first screen: the upgrades, or the dealership
  void LeaveShop();               // back to "Freeroam2" through the loading scene

  // ---- Frame: screens, camera, title, labels -----------------------------------------------------
  void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ, float cameraObjectPositionY,
                   float cameraObjectPositionX, float cameraCenterRotationX);
  // TweenCamera for a customisation step, its position scaled to this rig's main-view distance.
  void StepCamera(float cameraCenterRotationY, float cameraObjectPositionZ, float cameraObjectPositionY,
                  float cameraObjectPositionX, float cameraCenterRotationX);
  void ChangeTitle(std::string text);
  void UpdateMainLabels() override;
  void UpdateKMLabels();
  void BackButton();
  void BackKey();  // Esc / pad B: BackButton, or the exit dialog on the main view
  void OpenFirstMenu();
  void BackToGarage(int a);
  void BackToPhoto();
  void LookButton();
  void CloseLookView();
  void OpenParts();

  // ---- Body parts --------------------------------------------------------------------------------
  void InstantiateSpoilers();
  void InstantiateHoods();
  void UpdateShowingPart();
  void NextPart();
  void PreviousPart();
  void InstallPart();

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
  void HideUnsetLinks();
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

  // ---- Map screen --------------------------------------------------------------------------------
  void OpenMapsScreen();  // starts the OpenMaps routine (bound as "OpenMaps")
  Routine OpenMaps();
  void BackToCarsButton();
  void ClickedMapArrowLeft();
  void ClickedMapArrowRight();
  void SetActiveMapArrows();
  void UnlockMap();
  void UnlockMapYes();
  void CloseMapUnlocked();
  void SelectMap();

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

  // ---- Customisation frame ---------------------------------------------------------------------
  void OpenVisual();
  void ConfirmationAskCustomization();
  void BuyCustomizationYes();
  void ApplyChanges();
  // The apply button and its price, once the step has something to sell.
  void OfferCustomization();

  // ---- Paint, metal, LEDs, window tint -----------------------------------------------------------
  void OpenPaint();
  void OpenMetal();
  void OpenFullPaint();
  void OpenRimPaint();
  void OpenCaliperPaint();
  void OpenHoodPaint();
  void OpenRoofPaint();
  void OpenSpoilerPaint();
  void OpenFullMetal();
  void OpenRimMetal();
  void OpenHoodMetal();
  void OpenRoofMetal();
  void OpenSpoilerMetal();
  void OpenCaliperMetal();
  void OpenLeds();
  void OpenWindowTint();
  void ChooseMetalFinish(int priceMultiplier);  // from a MetallicButton

  // ---- Vinyls and the entry selector -------------------------------------------------------------
  void OpenVinyls();
  void OpenPlainVinyls();
  void OpenColorfulVinyls();
  void OpenCamouflageVinyls();
  void SelectorArrow();
  void SelectRims(int a);
  void DisableSelectorArrow();
  void UpdateShowingTexture();
  void Textureeqip();

  // ---- Rims, tyres and stance --------------------------------------------------------------------
  void OpenRims();
  void InstantiateRims();
  void InstantiateTires();
  void UpdateShowingRim();
  void SetRimSize(std::string tireSizeID);
  void LargerRimButton();
  void SmallerRimButton();
  void SetRimSizeSlider();
  void SetActiveRimSizeButtons();
  std::string getTireSizeID(int rimSizeLevel) const;  // level 0–6; any other gives "040"
  int getRimSizeLevel(std::string tireSizeID) const;  // an ID outside the table gives 3
  void UpdateTireSizeButton();
  void RimEquip();
  void OpenTuningStance();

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
  // Full screen and V-Sync (the display settings; the window applies them, the shell stores them)
  // and the key-binding screen.
  void ToggleFullScreen();
  void ToggleVSync();
  void OpenKeyBindings();
  void RefreshDisplayToggles();  // the toggles' green outline follows the settings (F11 too)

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

  // Body parts.
  void LoadPartPreviews(std::string type);
  void ClearPartPreviews();
  void RefreshPartLabels();

  // Map screen.
  void BuildMapCards();
  void PublishMapState();
  Routine UiCenterMap(int index);
  Routine BackCars();
  void CenterMapCard(int index);
  MapKeeper* MapAt(int index) const;
  bool IsMapUnlocked(const MapKeeper& map) const;
  void ShowMapUnlocked(MapKeeper& map);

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
  static int ClampedLevel(const UpgradeSlot& slot, int stored);
  void ShowUpgrade(const UpgradeSlot& slot, int storedLevel);
  void BuyUpgradeLevel(const UpgradeSlot& slot);

  // Customisation.
  struct VinylFamily;
  static const VinylFamily& Family(int index);
  bool InVisualStep(std::string_view step) const;
  void BackFromVisualSteps();
  void SlideLocalY(const Ref<GameObject>& object, float y, float seconds);
  // Opens the metal or vinyl overview: its row rises from below into the step row's place while
  // the step row slides off, and the camera turns to the overview's view.
  void RaiseOverviewRow(const std::vector<Ref<GameObject>>& row, const Ref<GameObject>& pivot,
                        const Ref<GameObject>& parent, std::string_view menu);
  void LeaveStep(std::string_view subState);
  void HideApplyAndCost();
  void ShowCost(int price);
  void PlayPaintSound();
  void PaintOverviewPreset();
  void BackFromDetailPreset();
  void OpenPaintArea(int area);
  void OpenMetalArea(int area);
  bool StorePaintPurchase();
  bool StoreVinylPurchase();
  void OpenVinylList(int family);
  void LeaveVinylList();
  void DestroySelectorDots();
  void CreateSelectorDots(int count);
  void HighlightSelectorDot();
  void ShowEntryOffer(bool directPick);
  void ShowSelectorEntry(bool directPick);
  int SelectorLength() const;
  bool IsBought(const Texture& texture) const;
  void StoreWornVinyl(std::string_view type, const Texture& texture);

  // Rims and stance.
  std::array<std::vector<Ref<GameObject>>*, 4> RimCopies();
  std::array<std::vector<Ref<GameObject>>*, 4> TireCopies();
  GameObject* MountOnWheel(GameObject& model, size_t slot);
  const GameObject* FrontWheelFacing(float rigYaw) const;
  void ClearRimPreviews();
  void RemountCurrentWheels();
  void InstantiateRimEntries();
  void RefreshRimEntries();
  PartProperties* RimAt(int index) const;
  bool IsRimBought(const PartProperties& rim) const;
  void ShowRimOffer();
  void ShowRimEntry();
  void SetRimSizeLevel(int level, bool offer);
  void PlayInstallSound();
  void StoreWornRim(const PartProperties& rim);
  bool StoreWheelPurchase();
  void BackFromRims();
  void ApplyStoredStance();
  void BackFromTuningStance();
  void PublishRimsAndStanceState();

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
  int openingCount_ = 0;               // "MainGarageOpenedNew" as read at creation
  bool carListUnderSettings_ = false;  // the settings overlay hides the car list; back shows it only if it was open
  bool marketOpenAtLoad_ = false;      // a market carried in from a driving scene, closed once the intro ends
  std::string pendingCustomization_;   // the step the confirmation dialog was opened for
  float photoFieldOfView_ = 60;        // the photo camera's own, noted at creation
};

}  // namespace cw::game
