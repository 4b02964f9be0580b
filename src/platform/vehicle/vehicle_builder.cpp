/*
 * Builds two object trees, a car and a chase-camera rig, and hands each to the caller through an
 * owning pointer to its root. The car's controller is created before the chassis and wheels, so
 * each part can be wired into it as soon as it exists. The dimensions come from the layout, placed
 * relative to the root.
 */
#include "platform/vehicle/vehicle_builder.h"

#include "platform/audio/audio_listener.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw {

namespace {
// The order is shared with the controller, which takes wheels 0 and 1 as the front axle.
constexpr const char* kCorners[4] = {"FL", "FR", "RL", "RR"};
}

std::unique_ptr<GameObject> BuildVehicle(const VehicleLayout& layout, std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  auto* body = root->AddComponent<Rigidbody>();
  body->mass = layout.mass;
  body->angularDrag = 0.05f;
  body->centerOfMass = layout.centerOfMass;
  auto* controller = root->AddComponent<VehicleController>();
  root->AddComponent<VehicleCameraConfig>();

  GameObject* chassis = root->CreateChild("Chassis");
  auto* box = chassis->AddComponent<BoxCollider>();
  box->size = layout.bodySize;
  // The layout gives the underside but the box needs its centre: by default 0.25 + 1.1 × 0.5 = 0.8
  // m up.
  box->center = {0, layout.bodyBottom + layout.bodySize.y * 0.5f, 0};
  controller->chassis = chassis;

  root->CreateChild("c")->transform().SetLocalPosition(layout.cameraTarget);

  GameObject* wheelsParent = root->CreateChild("Wheels");
  GameObject* anchorsParent = root->CreateChild("WheelAnchors");
  for (int i = 0; i < 4; ++i) {
    bool left = i % 2 == 0;
    bool front = i < 2;
    Vec3 at{(left ? -0.5f : 0.5f) * layout.track, layout.suspensionTop, (front ? 0.5f : -0.5f) * layout.wheelbase};
    GameObject* wheelObject = wheelsParent->CreateChild(std::string("Wheel") + kCorners[i]);
    wheelObject->transform().SetLocalPosition(at);
    auto* wheel = wheelObject->AddComponent<WheelCollider>();
    wheel->radius = layout.wheelRadius;
    wheel->mass = layout.wheelMass;
    wheel->suspensionDistance = layout.suspensionDistance;
    wheel->suspensionSpring = layout.spring;

    GameObject* anchor = anchorsParent->CreateChild(std::string("Anchor") + kCorners[i]);
    // Puts the anchor at the spring's rest point. By default that is 0.22 × 0.5 = 0.11 m below
    // 0.45, so 0.34 m up: one wheel radius above the ground.
    anchor->transform().SetLocalPosition(at -
                                         Vec3{0, layout.suspensionDistance * (1 - layout.spring.targetPosition), 0});

    VehicleWheel& slot = controller->wheels[i];
    slot.collider = wheel;
    slot.visual = &anchor->transform();
    slot.isLeftSide = left;
  }
  return root;
}

std::unique_ptr<GameObject> BuildChaseCameraRig(std::string name) {
  auto root = std::make_unique<GameObject>(std::move(name));
  auto* chase = root->AddComponent<ChaseCamera>();
  GameObject* pivot = root->CreateChild("Pivot");
  GameObject* camera = pivot->CreateChild("GameplayCamera");
  camera->SetTag(std::string(Camera::kMainCameraTag));
  camera->AddComponent<Camera>()->fieldOfView = chase->TPSMinimumFOV;
  camera->AddComponent<AudioListener>();
  chase->pivot = &pivot->transform();
  chase->gameplayCamera = camera;
  return root;
}

}  // namespace cw
