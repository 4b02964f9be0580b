// The garage's screens: the back button, the title, the main view, the look view, the parts screen
// and the drive choice.
#include "game/cameras/camera_rotate_around_object.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/ref_setters.h"
#include "game/core/scene_loader_manager.h"
#include "game/core/scene_names.h"
#include "game/core/the_manager.h"
#include "game/garage/garage_camera_presets.h"
#include "game/garage/garage_texts.h"
#include "game/garage/main_garage_manager.h"
#include "platform/core/engine.h"
#include "platform/services/service_interfaces.h"
#include "platform/tween/tweens.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/alpha_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace cw::game {

namespace {
using M = TheManager;
namespace S = garage_states;

constexpr float kTitleFadeSeconds = 0.25f;  // real s before the new title shows
constexpr float kLeaveFadeSeconds = 0.3f;   // s of fade before the loader scene
constexpr float kLookSlideSeconds = 0.5f;   // main buttons sliding off for the look view
constexpr float kLookButtonsDrop = -300;    // canvas units
constexpr float kDriveModesStartX = 250;    // canvas units: the drive choice slides in from here

void Fade(GameObject& object, float from, float to) {
  if (auto* fade = object.GetComponent<AlphaTween>()) {
    fade->from = from;
    fade->to = to;
  }
  M::AlphaTweener(&object);
}
}  // namespace

// ---- Title ----------------------------------------------------------------------------------------

void MainGarageManager::ChangeTitle(std::string text) {
  if (text == garage_texts::kGarageTitle) text = HomeTitle();  // a shop's main view keeps the shop's name
  StartRoutine(ChangeTitleRoutine(std::move(text)));
}

Routine MainGarageManager::ChangeTitleRoutine(std::string text) {
  if (Label* title = mainTitleLabel.Get()) M::AlphaTweener(&title->gameObject());
  co_await RealSeconds{kTitleFadeSeconds};
  if (Label* title = mainTitleLabel.Get()) title->text = text;
}

// ---- Back button ----------------------------------------------------------------------------------

void MainGarageManager::CommonBackSteps() {
  SetShown(customizationPanel, false);
  SetShown(normalCustomizationParent, true);
  DestroySelectorDots();
  // A dialog left open for a step that is left pays for nothing.
  pendingCustomization_.clear();
  SetActiveAllButtons(true);
  if (CameraRotateAroundObject* orbit = cameraRotateAround.Get()) orbit->reset = true;
}

void MainGarageManager::BackButton() {
  CommonBackSteps();
  if (currentAltMenu == S::kSettingsMenu) {
    SetShown(settingsParent, false);
    // Closing the overlay is the whole step: exactly the view under it comes back (the car list
    // only if it was open; the rules as written open it from the main view too, with no camera move).
    SetShown(carsMenuParent, carListUnderSettings_);
    carListUnderSettings_ = false;
    UpdateKMLabels();
    currentAltMenu.clear();
    return;
  }
  if (currentMenu == S::kUpgrade) {
    BackFromUpgrade();
  } else if (currentMenu == S::kVisual) {
    BackFromVisualSteps();
  } else if (currentMenu == S::kParts) {
    BackFromParts();
  } else if (currentMenu == S::kLookCar) {
    CloseLookView();
  } else if (currentMenu == S::kDrive) {
    OpenCars();
  } else if (currentMenu == S::kGarage && InShop()) {
    LeaveShop();
  }
}

// Esc and a pad's B (dialogs answer their own first, see DialogKeys): the step the screen's back
// button takes; the map screen's own back; on the main view, with nothing to go back from, the
// exit dialog.
void MainGarageManager::BackKey() {
  if (currentMenu == S::kMaps) {
    BackToCarsButton();
  } else if (currentMenu == S::kGarage && currentAltMenu.empty() && !InShop()) {
    ExitGameButton();
  } else {
    BackButton();
  }
}

void MainGarageManager::RestoreMainView() {
  SetShown(selectCarParent, true);
  SetShown(topLeftButtonsParent, true);
  SetShown(mainButtonsPivot, true);
  SetShown(backButtonObject, InShop());  // in a shop it leads out
  BackToGarage(garage_camera::kMainViewPoint);
}

void MainGarageManager::BackFromUpgrade() {
  ChangeTitle(std::string(garage_texts::kGarageTitle));
  SetShown(upgradeParent, false);
  RestoreMainView();
  SetShown(cameraRotateButton, true);
  if (CameraRotateAroundObject* orbit = cameraRotateAround.Get()) orbit->reset = true;
  SetShown(performanceBarsParent, true);
  // The upgrade preset tilts and shifts the rig; the garage screen gets its own view back.
  ReturnFromCarListPreset();
  MainViewPreset();
  currentMenu = std::string(S::kGarage);
}

void MainGarageManager::BackFromVisual() {
  ChangeTitle(std::string(garage_texts::kGarageTitle));
  SetShown(performanceDashboardParent, true);
  SetShown(carCardParent, true);
  MainViewPreset();
  SetShown(visualParent, false);
  RestoreMainView();
  currentMenu = std::string(S::kGarage);
}

void MainGarageManager::BackFromParts() {
  if (currentCustomizationMenu != S::kMain) return;
  ClearPartPreviews();
  ChangeTitle(std::string(garage_texts::kGarageTitle));
  SetShown(partsParent, false);
  MoveRig(startedCameraCenterPos);
  RestoreMainView();
  currentMenu = std::string(S::kGarage);
}

// ---- Main view ------------------------------------------------------------------------------------

void MainGarageManager::OpenFirstMenu() {
  SetShown(carsMenuParent, false);
  DockCarCard(false);
  ReturnFromCarListPreset();
  SetShown(driveParent, false);
  const std::string stored = ProfileStore(Store()).Get(keys::CurrentCarID);
  GameObject* current = nullptr;
  for (size_t i = 0; i < cars.size(); ++i) {
    GameObject* car = cars[i].Get();
    if (!car) continue;
    StockCarProperties* record = RecordOf(static_cast<int>(i));
    const bool isCurrent = record && record->carID == stored;
    car->SetActive(isCurrent);
    if (isCurrent) {
      currentCarNumber = static_cast<int>(i);
      current = car;
    }
  }
  M::GetCurrentCarValues(engine(), true);
  if (current) BindCurrentCar(*current);
  currentCarID = M::currentCarID;
  RefreshCurrentCar();
  FillStatisticsLabels();
  ShowOwnedControls(IsOwned(currentCarID));
}

// ---- Look view ------------------------------------------------------------------------------------

void MainGarageManager::LookButton() {
  SetShown(cameraAroundButton, true);
  currentMenu = std::string(S::kLookCar);
  SetActiveAllButtons(false);
  if (GameObject* pivot = mainButtonsPivot.Get())
    Tweens::MoveLocal(*pivot, {0, kLookButtonsDrop, 0}, kLookSlideSeconds, Axes::Y).SetEase(Ease::InOutCubic);
  if (GameObject* buttons = mainButtonsParent.Get()) {
    Fade(*buttons, 1, 0);
    // Faded out, the buttons must not take the touches meant for the orbit.
    if (auto* group = buttons->GetComponent<AlphaGroup>()) {
      group->interactable = false;
      group->blocksRaycasts = false;
    }
  }
  SetShown(carsMenuParent, false);
  DockCarCard(false);
  SetShown(topLeftButtonsParent, false);
  SetShown(cameraRotateButton, false);
  SetShown(lookMenuParent, true);
  if (GameObject* pivot = cameraAnimPivot.Get())
    Tweens::MoveLocal(*pivot, garage_camera::kLookPivotPosition, garage_camera::kMoveSeconds).SetEase(Ease::InOutCubic);
}

// The look view's own way out (its close button, and the back button on "LookCar"): everything
// the look view moved goes back, and the orbit it left is undone.
void MainGarageManager::CloseLookView() {
  if (currentMenu != S::kLookCar) return;
  SetShown(cameraAroundButton, false);
  SetShown(lookMenuParent, false);
  SetActiveAllButtons(true);
  if (GameObject* pivot = mainButtonsPivot.Get())
    Tweens::MoveLocal(*pivot, {0, 0, 0}, kLookSlideSeconds, Axes::Y).SetEase(Ease::InOutCubic);
  if (GameObject* buttons = mainButtonsParent.Get()) {
    Fade(*buttons, 0, 1);
    if (auto* group = buttons->GetComponent<AlphaGroup>()) {
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  }
  SetShown(topLeftButtonsParent, true);
  SetShown(cameraRotateButton, true);
  if (GameObject* pivot = cameraAnimPivot.Get())
    Tweens::MoveLocal(*pivot, camAnimStartPosition, garage_camera::kMoveSeconds).SetEase(Ease::InOutCubic);
  if (CameraRotateAroundObject* orbit = cameraRotateAround.Get()) orbit->reset = true;
  if (GameObject* pivot = cameraRotatePivot.Get())
    Tweens::RotateLocal(*pivot, {0, 0, 0}, garage_camera::kMoveSeconds).SetEase(Ease::InOutCubic);
  currentMenu = std::string(S::kGarage);
}

// ---- Parts screen ---------------------------------------------------------------------------------

void MainGarageManager::OpenParts() {
  ChangeTitle(std::string(garage_texts::kPartsTitle));
  ProfileStore(Store()).Set(keys::CurrentCarID, currentCarID);
  currentMenu = std::string(S::kParts);
  currentCustomizationMenu = std::string(S::kMain);
  MoveRig({0, garage_camera::kPartsRigHeight, 0}, Axes::Y);
  if (GameObject* parts = partsParent.Get()) {
    SetUiAlpha(*parts, 0);
    M::AlphaTweener(parts);
    parts->SetActive(true);
  }
  SetShown(selectCarParent, false);
  SetShown(topLeftButtonsParent, false);
  SetShown(carsMenuParent, false);
  DockCarCard(false);
  SetShown(mainButtonsPivot, false);
  SetShown(backButtonObject, true);
  if (Label* caption = installTextLabel.Get()) caption->text = "INSTALL";
}

// ---- Drive choice ---------------------------------------------------------------------------------

void MainGarageManager::DriveButton() {
  ProfileStore(Store()).Set(keys::CurrentCarID, currentCarID);
  SetShown(carsMenuParent, false);
  DockCarCard(false);
  SetShown(mainButtonsPivot, false);
  SetShown(driveParent, true);
  SetShown(settingsParent, false);
  RotateRig({0, -145, 0}, Axes::YZ);
  MoveRig(startedCameraCenterPos);
  MainViewPreset();
  if (GameObject* pivot = driveModesPivot.Get()) {
    pivot->transform().SetLocalPosition({kDriveModesStartX, 0, 0});
    Tweens::MoveLocal(*pivot, {0, 0, 0}, 0.4f, Axes::X).SetEase(Ease::OutCubic);
  }
  currentMenu = std::string(S::kDrive);
}

void MainGarageManager::FreeModeButton() {
  M::trafficMode = false;
  StartRoutine(LeaveThroughLoader(std::string(scenes::kFreeroam)));
}

void MainGarageManager::TrafficModeButton() {
  M::trafficMode = true;
  StartRoutine(LeaveThroughLoader(std::string(scenes::kFreeroam)));
}

void MainGarageManager::StuntModeButton() {
  M::trafficMode = false;
  SceneLoaderManager::LoadThroughLoader(engine(), scenes::kStunt);
  if (AdsService* ads = engine().services().ads; ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
}

void MainGarageManager::SelectStuntLevels(int a) {
  ProfileStore(Store()).Set(keys::LevelStunt, a);
  StuntModeButton();
}

void MainGarageManager::OpenMapsButton() { SceneLoaderManager::LoadThroughLoader(engine(), scenes::kFreeroam); }

Routine MainGarageManager::LeaveThroughLoader(std::string sceneName) {
  if (GameObject* fader = fadeClose.Get()) {
    SetUiAlpha(*fader, 0);
    M::AlphaTweener(fader);
    fader->SetActive(true);
  }
  if (AdsService* ads = engine().services().ads; ads && ads->IsInterstitialReady()) ads->ShowInterstitial();
  co_await Seconds{kLeaveFadeSeconds};
  SceneLoaderManager::LoadThroughLoader(engine(), sceneName);
}

void BindFrameOperations(OperationBinder<MainGarageManager>& b) {
  b.Add("ChangeTitle", &MainGarageManager::ChangeTitle);
  b.Add("UpdateMainLabels", &MainGarageManager::UpdateMainLabels);
  b.Add("UpdateKMLabels", &MainGarageManager::UpdateKMLabels);
  b.Add("BackButton", &MainGarageManager::BackButton);
  b.Add("BackKey", &MainGarageManager::BackKey);
  b.Add("OpenFirstMenu", &MainGarageManager::OpenFirstMenu);
  b.Add("BackToGarage", &MainGarageManager::BackToGarage);
  b.Add("BackToPhoto", &MainGarageManager::BackToPhoto);
  b.Add("LookButton", &MainGarageManager::LookButton);
  b.Add("CloseLookView", &MainGarageManager::CloseLookView);
  b.Add("OpenParts", &MainGarageManager::OpenParts);
}

}  // namespace cw::game
