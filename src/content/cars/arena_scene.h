#pragma once

namespace cw {
class Engine;
}

namespace cw::content {

// "Arena": the driving test. The test track's ground, ramp and banked turn, a sun, and an
// ArenaManager that builds the player's current car on the start line.
void RegisterArenaScene(Engine& engine);
inline constexpr const char* kArenaScene = "Arena";

}  // namespace cw::content
