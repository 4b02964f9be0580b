#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Still shots of the current car from three-quarters front: "CarPhotoPlay" builds it drivable on
// the driving test's ground, "CarPhotoDisplay" builds its display model on a studio floor.
// `carwright --scene CarPhotoPlay --seconds 2 --screenshot car.png` takes the picture.
void RegisterCarPhotoScenes(Engine& engine);

}  // namespace cw::content
