#pragma once
#include <cstdint>

namespace cw {

// The engine's clocks. Headless, "real" time is the simulated unscaled time, so runs repeat exactly.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  // s; per-step gameplay constants are tuned to it

  float time = 0;                  // scaled game time since start, s
  float deltaTime = 0;             // scaled frame time (inside a physics step: the fixed step), s
  float unscaledTime = 0;          // s
  float unscaledDeltaTime = 0;     // s
  float realtimeSinceStartup = 0;  // s
  float fixedDeltaTime = kFixedDeltaTime;
  float fixedTime = 0;       // game time of the last physics step, s
  float timeScale = 1;       // 0 stops physics and game-time waits; 0.3 slows them
  int maxStepsPerFrame = 8;  // caps catch-up after a long frame
  int targetFrameRate = 60;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace cw
