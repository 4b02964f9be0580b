#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// The test track: a 1 km square of flat ground, a jump ramp and a banked half-circle turn, all
// triangle meshes, with the stock test car on the start line behind its chase camera. Registers
// the car template "TestTrack/StockTestCar" and the scene "TestTrack".
void RegisterTestTrack(Engine& engine);

}  // namespace cw::content
