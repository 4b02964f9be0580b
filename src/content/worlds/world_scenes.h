#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Registers the driving worlds' resources and the scene "Freeroam2": its world with the driving
// rig (content/driving) added.
void RegisterWorldScenes(Engine& engine);

}  // namespace cw::content
