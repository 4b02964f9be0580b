#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Registers the driving worlds' resources and the scene "Freeroam2": its world with the driving
// rig (content/driving) added.
void RegisterWorldScenes(Engine& engine);

// "Freeroam2 2", the story's scene, until the story is built: the open world with the driving rig,
// so the story's map card leads somewhere real.
void RegisterStoryStandIn(Engine& engine);

}  // namespace cw::content
