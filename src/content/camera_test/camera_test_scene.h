#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// "CameraTest": every camera of the game around a parked car and a car driving round it, each
// switched on from the buttons along the top (or keys 1-9, 0) and worked with the mouse.
void RegisterCameraTestScene(Engine& engine);

}  // namespace cw::content
