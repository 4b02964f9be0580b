#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "MainGarage": the room and display platform, the camera rig, the interface, the sounds and the
// garage controller, which builds the showroom of eight cars as the scene is created.
void BuildGarageScene(Scene& scene);
// Registers the scene and the garage's shared assets (its sounds, the permission probe).
void RegisterGarageScene(Engine& engine);

}  // namespace cw::content
