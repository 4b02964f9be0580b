#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Developer scenes of the prop utilities (reached with --scene): "ModelViewer" shows the catalogue
// cars one at a time; "CsgDemo" cuts a sphere out of a cube.
void RegisterPropDemoScenes(Engine& engine);

}  // namespace cw::content
