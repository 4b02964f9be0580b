#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// Layers of the driving worlds beside 0 (default) and 9 ("CarParts").
inline constexpr int kTrafficLayer = 10;       // "Traffic": lane-following cars, which ignore each other
inline constexpr int kTrafficWreckLayer = 11;  // "TrafficWreck": a hit traffic car, colliding with everything
inline constexpr int kTriggersLayer = 12;      // "Triggers": world trigger volumes, which traffic ignores

// Names the layers and sets their collision matrix: Traffic × Traffic and Traffic × Triggers off.
void RegisterWorldLayers(Engine& engine);

}  // namespace cw::content
