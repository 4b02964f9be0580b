#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Registers the driving worlds' resources and the scenes "Freeroam2" and "Stunt". Until the
// driving rig composes them, each scene is its world plus the player's current car with a chase
// camera at the start, and Esc goes back to "MainGarage" through the loading scene.
void RegisterWorldScenes(Engine& engine);

}  // namespace cw::content
