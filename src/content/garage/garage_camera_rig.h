#pragma once

namespace cw {
class Scene;
}

namespace cw::game {
class MainGarageManager;
}

namespace cw::content {

// The garage camera rig, wired into the garage controller: the orbit centre over the platform,
// the free-orbit pivot, the look view's pivot, the narrow-screen pivot, the view camera with its
// preset view points, and the camera with its blur and ambient-occlusion effects.
//
//   CameraCenter → CameraRotatePivot (orbit) → CameraAnimPivot → ScreenRatioPivot
//     → ViewPivot (view points 0…3 beside it) → MainCamera
void BuildGarageCameraRig(Scene& scene, game::MainGarageManager& garage);

}  // namespace cw::content
