#include "platform/tween/tween_progress.h"

#include <cmath>

namespace cw {

TweenProgress ProgressAt(double elapsed, float duration, LoopType loop, int plays) {
  if (loop == LoopType::Once) plays = 1;
  if (duration <= 0) {
    // Nothing to interpolate: an endless loop sits at its end, a finite one is done at once.
    bool reversed = loop == LoopType::PingPong && plays > 0 && plays % 2 == 0;
    return {reversed ? 0.0f : 1.0f, plays >= 0};
  }
  double cycles = elapsed > 0 ? elapsed / duration : 0;
  double played = std::floor(cycles);
  float fraction = static_cast<float>(cycles - played);
  bool finished = false;
  if (plays >= 0 && played >= plays) {
    played = plays - 1;
    fraction = 1;
    finished = true;
  }
  bool backwards = loop == LoopType::PingPong && static_cast<int64_t>(played) % 2 == 1;
  return {backwards ? 1 - fraction : fraction, finished};
}

}  // namespace cw
