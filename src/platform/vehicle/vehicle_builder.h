#pragma once
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/joint_spring.h"

namespace cw {

// Dimensions of a four-wheel car, in the car's own space (origin on the centre line, on the ground
// when the car stands at rest; +z forward).
struct VehicleLayout {
  float mass = 1400;                 // kg
  Vec3 bodySize{1.8f, 1.1f, 4.4f};   // m, the body's collision box
  float bodyBottom = 0.25f;          // m, underside of the body above the origin
  float wheelbase = 2.6f;            // m, front to rear axle
  float track = 1.56f;               // m, left to right wheel centre
  float wheelRadius = 0.34f;         // m
  float wheelMass = 20;              // kg
  float suspensionTop = 0.45f;       // m, top of the suspension travel above the origin
  float suspensionDistance = 0.22f;  // m, travel
  JointSpring spring{35000, 4500, 0.5f};
  Vec3 centerOfMass{0, 0.4f, 0.05f};  // m; kept low so the car does not roll over in corners
  Vec3 cameraTarget{0, 1.3f, 0};      // m, where the child "c" the chase camera follows sits
};

// Assembles a drivable car as a template: the root carries the Rigidbody, the VehicleController
// and a VehicleCameraConfig; below it "Chassis" (the body's collision box), the camera target
// "c", four wheel colliders "WheelFL" … "WheelRR" and four visual anchors "AnchorFL" … "AnchorRR"
// for rims and tyres, all wired into the controller. Content adds meshes, calipers and sounds.
std::unique_ptr<GameObject> BuildVehicle(const VehicleLayout& layout = {}, std::string name = "Car");

// The chase-camera rig as a template: "ChaseCamera" (the ChaseCamera) → "Pivot" → "GameplayCamera"
// (a Camera tagged "MainCamera" and the audio listener).
std::unique_ptr<GameObject> BuildChaseCameraRig(std::string name = "ChaseCamera");

}  // namespace cw
