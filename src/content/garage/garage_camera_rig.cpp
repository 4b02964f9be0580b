/*
 * Builds the chain of pivots that carries the garage camera and hands its links to the garage
 * controller. Orbiting, animation, narrow-screen correction and view changes each have a pivot of
 * their own, so they add up through the parent transforms without overwriting each other. The
 * controller's starting rotation is read during the build, so it has to be set beforehand.
 */
#include "content/garage/garage_camera_rig.h"

#include <string>

#include "game/cameras/camera_rotate_around_object.h"
#include "game/cameras/camera_view_gamep_lay.h"
#include "game/garage/main_garage_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/render/ambient_occlusion_effect.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"

namespace cw::content {

namespace {
constexpr Vec3 kRigCentre{0, 1.0f, 0};   // m: the orbit centre, over the middle of the car
constexpr float kCameraDistance = 8.6f;  // m behind the centre
constexpr float kFieldOfView = 30;       // degrees

// Offsets of the view points from the view pivot's home: the main view, the full-body paint view,
// the rim view, and the start.
struct ViewPoint {
  Vec3 position;
  Vec3 euler;
};
// The position here is the index in the view's Target list, so inserting an entry shifts the later
// ones. With the pivot at the rim view, 2.0 m forward and slightly turned, the camera stands about
// 6.5 m behind the centre instead of 8.6 m.
constexpr ViewPoint kViewPoints[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{0.2f, 0.15f, 0.7f}, {3, 0, 0}},
    {{0.6f, -0.55f, 2.0f}, {-4, 6, 0}},
    {{0, 0, 0}, {0, 0, 0}},
};
}  // namespace

void BuildGarageCameraRig(Scene& scene, game::MainGarageManager& garage) {
  GameObject* center = scene.CreateObject("CameraCenter");
  center->transform().SetPosition(kRigCentre);
  center->transform().SetEulerAngles(garage.startCamerarotation);

  GameObject* rotatePivot = center->CreateChild("CameraRotatePivot");
  auto* orbit = rotatePivot->AddComponent<game::CameraRotateAroundObject>();
  orbit->reset = true;  // still until the player first drags it
  GameObject* animPivot = rotatePivot->CreateChild("CameraAnimPivot");
  GameObject* ratioPivot = animPivot->CreateChild("ScreenRatioPivot");

  GameObject* viewPivot = ratioPivot->CreateChild("ViewPivot");
  auto* view = viewPivot->AddComponent<game::CameraViewGamepLay>();
  view->transitionSpeed = 2.5f;
  for (size_t i = 0; i < std::size(kViewPoints); ++i) {
    // Siblings of the view pivot, not children: they stay put when the pivot moves, and their
    // offsets are in the same local space as the pivot's own.
    GameObject* point = ratioPivot->CreateChild("ViewPoint" + std::to_string(i));
    point->transform().SetLocalPosition(kViewPoints[i].position);
    point->transform().SetLocalEulerAngles(kViewPoints[i].euler);
    view->Target.push_back(&point->transform());
  }

  GameObject* cameraObject = viewPivot->CreateChild("MainCamera");
  cameraObject->SetTag(std::string(Camera::kMainCameraTag));
  // Set back along −z, so turning a pivot above swings the camera round the car instead of on the
  // spot.
  cameraObject->transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 120;
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = {0.03f, 0.035f, 0.045f, 1};
  auto* blur = cameraObject->AddComponent<BlurEffect>();
  // On the camera but switched off, so the picture stays sharp until the effect is enabled.
  blur->SetEnabled(false);
  garage.ambientOcclusion = cameraObject->AddComponent<AmbientOcclusionEffect>();
  cameraObject->AddComponent<AudioListener>();

  garage.cameraCenter = center;
  garage.cameraRotatePivot = rotatePivot;
  garage.cameraRotateAround = orbit;
  garage.cameraAnimPivot = animPivot;
  garage.screenRatioPivot = ratioPivot;
  garage.cameraView = view;
  garage.myCamera = cameraObject;
  garage.mainCamera = camera;
  garage.cam = camera;
}

}  // namespace cw::content
