#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// A small stand-in world with every named object the rig takes ("CarStart", "EventsParent",
// "Traffic", "Sun", and for the stunt map "Levels" and "StartPoints"): a ground, ramps and a sun.
void BuildDrivingTestWorld(Scene& scene, bool stunt);

}  // namespace cw::content
