#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "Stunt": the stand-in stunt world with the driving rig, until the stunt world is built; also
// registers the sounds the rig uses. ("Freeroam2" is the world's registration with the rig.)
void RegisterStuntScene(Engine& engine);

// A small stand-in world with every named object the rig takes ("CarStart", "EventsParent",
// "Traffic", "Sun", and for the stunt map "Levels" and "StartPoints"): a ground, ramps and a sun.
void BuildDrivingTestWorld(Scene& scene, bool stunt);

}  // namespace cw::content
