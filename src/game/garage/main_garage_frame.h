#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class AudioClip;
class AudioSource;
class BlurEffect;
class Camera;
class GameObject;
class Label;
class Light;
class ScrollView;
class TimeOfDaySky;
}  // namespace cw

namespace cw::game {

class CameraRotateAroundObject;
class CameraViewGamepLay;
class MainGarageManager;

// The frame every garage screen shares: the screen state, the camera rig, the panels and labels
// they show, the music and sounds.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct GarageFrameFields {
  std::string currentMenu = "Garage";  // "Garage", "Upgrade", "Visual", "Parts", "LookCar", "Maps", "Drive"
  std::string currentCustomizationMenu = "Main";
  std::string currentAltMenu;  // "" or "SettingsMenu"
  bool garageLoaded = false;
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
  Ref<GameObject> visualParent;
  Ref<GameObject> lookMenuParent;
  Ref<GameObject> customizationPanel;
  Ref<GameObject> normalCustomizationParent;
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
  Ref<Label> mainTitleLabel;
  Ref<Label> installTextLabel;
  std::vector<Ref<Label>> KMLabels;
  std::vector<Ref<Label>> KMHLabels;
  Ref<Label> totalDriveLabel;
  Ref<Label> bestDriftLabel;
  Ref<Label> bestJumpLabel;
  // The car's card: docked left on the garage's screens, right in the car list (where the car
  // stands left of centre).
  Ref<GameObject> carCardParent, carCardDockLeft, carCardDockRight;
  Ref<Label> carNameLabel;   // the shown car's name
  Ref<Label> carLevelLabel;  // the shown car's level
  // Customisation button rows.
  std::vector<Ref<GameObject>> allVisualButtons;
  // The car list, texture list and level list; the scroll buttons move them by sliderSpeed.
  Ref<ScrollView> carListScroll;
  float sliderSpeed = 0.2f;
  Ref<AudioSource> backgroundMusicSource;
  std::shared_ptr<AudioClip> intro;
  std::shared_ptr<AudioClip> loop;
  Ref<AudioSource> effectAudioSource;
  Ref<AudioSource> clickAudioSource;
  Ref<AudioSource> musicAudioSource;
  std::shared_ptr<AudioClip> carPurchasedClip;
  std::shared_ptr<AudioClip> upgradeClip;
  std::vector<std::shared_ptr<AudioClip>> installPartClips;
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindFrameOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
