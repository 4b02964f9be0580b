#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// A small world with the named objects the rig takes ("CarStart", "EventsParent", "Traffic",
// "Sun"): a ground, a ramp, a banked turn and a sun. Quick to build, for tests of the rig.
void BuildDrivingTestWorld(Scene& scene);

}  // namespace cw::content
