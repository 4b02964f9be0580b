#pragma once
#include <memory>

#include "platform/core/game_object.h"

namespace cw::content {

// A plain stock car for the test track: the standard 1,400 kg layout with a box body and cabin,
// four tyres on the wheel anchors and a brake caliper (tagged "caliper") behind each wheel,
// front left, front right, rear left, rear right.
std::unique_ptr<GameObject> BuildStockTestCar();

}  // namespace cw::content
