#pragma once
#include <cstdint>

namespace cw {

// How a tween repeats. Each play runs one way; ping-pong plays alternate direction.
enum class LoopType : uint8_t { Once, Restart, PingPong };

struct TweenProgress {
  float factor = 0;  // linear progress 0..1 of the current play, direction applied
  bool finished = false;
};

// Where a tween is after `elapsed` seconds of play (delay not included). `plays` is the number of
// plays for Restart and PingPong, -1 for ever; Once is always one play. A zero duration
// jumps to the end of the play.
// Elapsed time is a double: endless loops run for hours without losing their step.
TweenProgress ProgressAt(double elapsed, float duration, LoopType loop, int plays);

}  // namespace cw
