#pragma once
#include <chrono>

namespace cw::app {

// The process's start as the game sees it: taken while statics are set up, before main runs.
inline const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

inline double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

}  // namespace cw::app
