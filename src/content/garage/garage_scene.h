#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "MainGarage": the room and display platform, the camera rig, the interface, the sounds and the
// garage controller, which builds the showroom of eight cars as the scene is created.
void BuildGarageScene(Scene& scene);
// "TuningShop" and "CarShop": the same showroom in a shop's colours, opened on the shop's screens
// (upgrades and customisation / the dealership), with a way back to "Freeroam2".
void BuildTuningShopScene(Scene& scene);
void BuildCarShopScene(Scene& scene);
// Registers the three scenes and the garage's shared assets (its sounds, the permission probe).
void RegisterGarageScene(Engine& engine);

}  // namespace cw::content
