#pragma once
#include <array>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/operations.h"

namespace cw {
class AmbientOcclusionEffect;
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace cw

namespace cw::game {

class AskPermissionButton;
class MainGarageManager;

// The settings overlay: graphics, units, controls, gears, sliders and the storage permission.
// Part of MainGarageManager, which inherits it: published and wired as MainGarageManager.<field>.
struct SettingsFields {
  Ref<GameObject> settingsParent;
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
  Ref<Image> fullScreenButton, vSyncButton;  // outlined green while on
};

// Binds this concern's operations by name (called from MainGarageManager::BindOperations).
void BindSettingsOperations(OperationBinder<MainGarageManager>& b);

}  // namespace cw::game
