#pragma once
#include "platform/core/math.h"

namespace cw::game::garage_camera {

// The garage rig's preset poses (degrees and metres in the rig's world space); each move takes
// kMoveSeconds with a cubic ease in and out unless noted.
inline constexpr float kMoveSeconds = 1.0f;

// Main view: TweenCamera(-140, cameraStartZ, 0, 0, 5).
inline constexpr float kMainViewYaw = -140;
inline constexpr float kMainViewPitch = 5;

// Back from the car list: rig rotation (y -140, z 0), rig at startedCameraCenterPos.
inline constexpr float kReturnYaw = -140;

// Car list: rig rotation (y -145, z 0) at (-0.818, 1.25, 0.5).
inline constexpr float kCarListYaw = -145;
inline constexpr Vec3 kCarListRigPosition{-0.818f, 1.25f, 0.5f};

// Upgrade: rig rotation (y -145, z -10) at (-1, 1.28, 0).
inline constexpr float kUpgradeYaw = -145;
inline constexpr float kUpgradeRoll = -10;
inline constexpr Vec3 kUpgradeRigPosition{-1, 1.28f, 0};

// Back from a paint detail: camera home in 2 s and rig height 1.0 in 1 s, easing out.
inline constexpr float kBackFromDetailCameraSeconds = 2.0f;
inline constexpr float kBackFromDetailRigHeight = 1.0f;

// The customisation steps' camera positions are given for a rig whose main view stands 4.5 m
// behind the centre; StepCamera scales them to the rig's own distance (cameraStartZ).
inline constexpr float kStepCameraReferenceZ = -4.5f;

// Parts: the rig to height 1.0.
inline constexpr float kPartsRigHeight = 1.0f;

// Look view: the animation pivot to (0, 0.1, -4.5).
inline constexpr Vec3 kLookPivotPosition{0, 0.1f, -4.5f};

// View-point presets of the view camera.
inline constexpr int kMainViewPoint = 0;
inline constexpr float kPhotoFieldOfView = 30;  // degrees

}  // namespace cw::game::garage_camera
